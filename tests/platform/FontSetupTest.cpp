#include "FontSetup.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <utility>

#include <gtest/gtest.h>

namespace {

using FontSetup::Substitution;

const QStringList kWindowsNames = {"新宋体",   "NSimSun",         "宋体",  "SimSun",
                                   "微软雅黑", "Microsoft YaHei", "Tahoma"};

// The fonts of this system: none of the Windows faces, so every one is drawn with its stand-ins,
// and the window's default font comes out as the Song stand-in.
TEST(FontSetup, WithoutTheWindowsFacesEveryFaceGetsItsStandIns) {
    const QStringList families = QFontDatabase::families();
    for (const QString& name : kWindowsNames)
        if (families.contains(name, Qt::CaseInsensitive))
            GTEST_SKIP() << "a Windows face is installed here: " << name.toStdString();
    const QStringList song = {FontSetup::kSongStandIn, FontSetup::kHeiStandIn};
    const QStringList hei = {FontSetup::kHeiStandIn, FontSetup::kSongStandIn};
    EXPECT_EQ(FontSetup::PlanSubstitutions(families),
              (QList<Substitution>{{"新宋体", song},
                                   {"NSimSun", song},
                                   {"宋体", song},
                                   {"SimSun", song},
                                   {"微软雅黑", hei},
                                   {"Microsoft YaHei", hei},
                                   {"Tahoma", {"DejaVu Sans", FontSetup::kHeiStandIn}}}));

    FontSetup::Install();
    EXPECT_EQ(QFontInfo(FontSetup::DefaultFont()).family(), FontSetup::kSongStandIn);
}

// Where the Windows faces are installed (under either name) they are drawn as themselves.
TEST(FontSetup, InstalledWindowsFacesAreDrawnAsThemselves) {
    const QStringList song = {FontSetup::kSongStandIn, FontSetup::kHeiStandIn};
    const QStringList hei = {FontSetup::kHeiStandIn, FontSetup::kSongStandIn};
    const std::pair<QStringList, QList<Substitution>> cases[] = {
        {kWindowsNames, {}},
        // English names only: the Chinese ones are drawn with the installed face.
        {{"SimSun", "NSimSun", "Microsoft YaHei", "Tahoma", "Arial"},
         {{"新宋体", {"NSimSun"}}, {"宋体", {"SimSun"}}, {"微软雅黑", {"Microsoft YaHei"}}}},
        // Names match whatever their case; an absent face keeps its stand-ins.
        {{"simsun", "宋体"},
         {{"新宋体", song},
          {"NSimSun", song},
          {"微软雅黑", hei},
          {"Microsoft YaHei", hei},
          {"Tahoma", {"DejaVu Sans", FontSetup::kHeiStandIn}}}},
    };
    for (const auto& [families, plan] : cases) {
        SCOPED_TRACE(families.join(", ").toStdString());
        EXPECT_EQ(FontSetup::PlanSubstitutions(families), plan);
    }
}

}  // namespace
