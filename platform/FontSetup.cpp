#include "FontSetup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include "Units.h"

namespace FontSetup {
namespace {

// The Windows names of the Song-style faces, which the stand-in family replaces.
const QStringList& SongFaces() {
    static const QStringList faces = {QStringLiteral("新宋体"), QStringLiteral("宋体"),
                                      QStringLiteral("NSimSun"), QStringLiteral("SimSun")};
    return faces;
}

// The Windows faces the stored window data names, each under its Chinese and English name, and
// the installed families that stand in for them.
struct Face {
    QStringList names;
    QStringList standIns;
};

const QList<Face>& WindowsFaces() {
    static const QList<Face> faces = {
        {{QStringLiteral("新宋体"), QStringLiteral("NSimSun")}, {kSongStandIn, kHeiStandIn}},
        {{QStringLiteral("宋体"), QStringLiteral("SimSun")}, {kSongStandIn, kHeiStandIn}},
        {{QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")},
         {kHeiStandIn, kSongStandIn}},
        {{QStringLiteral("Tahoma")}, {QStringLiteral("DejaVu Sans"), kHeiStandIn}},
    };
    return faces;
}

}  // namespace

QList<Substitution> PlanSubstitutions(const QStringList& installedFamilies) {
    const auto installed = [&](const QString& family) {
        return installedFamilies.contains(family, Qt::CaseInsensitive);
    };
    QList<Substitution> plan;
    for (const Face& face : WindowsFaces()) {
        QStringList present;
        for (const QString& name : face.names)
            if (installed(name)) present.append(name);
        for (const QString& name : face.names) {
            if (installed(name)) continue;
            plan.append({name, present.isEmpty() ? face.standIns : present});
        }
    }
    return plan;
}

bool IsSongFace(const QString& family) {
    return SongFaces().contains(family, Qt::CaseInsensitive) ||
           family.compare(kSongStandIn, Qt::CaseInsensitive) == 0;
}

void Install() {
    // The font database needs a GUI application; without one every face gets its stand-ins.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    for (const Substitution& substitution :
         PlanSubstitutions(gui ? QFontDatabase::families() : QStringList()))
        QFont::insertSubstitutions(substitution.face, substitution.standIns);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setFont(DefaultFont());
}

QFont MakeFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPixelSize(Units::PointsToPixels(points));
    font.setBold(bold);
    if (IsSongFace(family)) font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont DefaultFont() {
    return MakeFont(QStringLiteral("宋体"), 9);
}

}  // namespace FontSetup
