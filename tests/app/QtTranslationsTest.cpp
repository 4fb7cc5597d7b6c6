/*
 * Checks that installing the Chinese translation of Qt's own texts relabels Qt's standard
 * message-box buttons, and that a folder without the translation file yields no translator and
 * leaves the buttons in English.
 */
#include "QtTranslations.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

TEST(QtTranslations, QtsOwnDialogsSpeakChinese) {
    // Skipped rather than failed when the system folder holds no Chinese file for qtbase.
    if (!QFile::exists(QtTranslations::SystemFolder() + QStringLiteral("/qtbase_zh_CN.qm")))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    QTranslator* translator = QtTranslations::InstallChinese();
    ASSERT_NE(translator, nullptr);
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("是")));
    // Removed before it is deleted so the application holds no deleted translator and the next
    // test sees Qt's English texts again.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(QtTranslations, WithoutThemTheProgramGoesOnInEnglish) {
    QTemporaryDir empty;
    EXPECT_EQ(QtTranslations::InstallChinese(empty.path()), nullptr);
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

}  // namespace
