#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// Maps the Windows font names of the stored window data to the installed families, and builds
// the fonts the controls draw with.
namespace FontSetup {

// The installed families that stand in for the Windows faces.
inline const QString kSongStandIn = QStringLiteral("AR PL UMing CN");
inline const QString kHeiStandIn = QStringLiteral("WenQuanYi Zen Hei");

// A Windows face the stored window data names, and the families drawn in its place.
struct Substitution {
    QString face;
    QStringList standIns;
    bool operator==(const Substitution&) const = default;
};

// The substitutions for a system with the given font families. A Windows face that is
// installed is drawn as itself, without substitution; one installed only under its other name
// (宋体 and SimSun, 新宋体 and NSimSun, 微软雅黑 and Microsoft YaHei) is drawn as that; any other
// is drawn with the stand-ins.
QList<Substitution> PlanSubstitutions(const QStringList& installedFamilies);

// Installs the family substitutions for the installed fonts and the window's default font
// (宋体 9 pt). Call once, after the application object exists.
void Install();

// A font of the given Windows family and point size, sized in pixels at 96 dpi. The Song-style
// faces are drawn without antialiasing, so their built-in bitmaps give crisp text as in the
// game client.
QFont MakeFont(const QString& family, double points, bool bold = false);

// The window's default font, 宋体 9 pt.
QFont DefaultFont();

// 宋体, 新宋体 (by any of their names) or their stand-in: the faces drawn without antialiasing.
bool IsSongFace(const QString& family);

}  // namespace FontSetup
