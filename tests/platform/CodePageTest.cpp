#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <QRandomGenerator>
#include <QStringDecoder>

#include "CodePage.h"
#include "GbkDecoder.h"
#include "TextFile.h"

namespace {

TEST(CodePage, GbkBothWays) {
    const QString text = QStringLiteral("[@main]\r\n勇者，欢迎！<a/@b>");
    const QByteArray bytes = CodePage::FromUnicode(text);
    EXPECT_EQ(bytes.left(9), QByteArray("[@main]\r\n"));
    EXPECT_EQ(bytes.mid(9, 4), QByteArray("\xD3\xC2\xD5\xDF"));  // 勇者
    EXPECT_EQ(CodePage::ToUnicode(bytes), text);
}

TEST(CodePage, WhatGbkLacksBecomesQuestionMark) {
    EXPECT_EQ(CodePage::FromUnicode(QStringLiteral("a\u0E01b")), QByteArray("a?b"));
    EXPECT_EQ(CodePage::FromUnicode(QStringLiteral("😀")), QByteArray("?"));
}

TEST(CodePage, LoneLeadByteAtTheEndIsKept) {
    EXPECT_EQ(CodePage::ToUnicode(QByteArray("ab\xD6")), QStringLiteral("ab?"));
    EXPECT_EQ(CodePage::ToUnicode(QByteArray("\xD6\xD0")), QStringLiteral("中"));
}

// The quick decoder gives what the converter gives, or leaves the text to it: every pair a lead
// byte can start, then random bytes leaning to what scripts hold (ASCII, valid pairs) with
// stray high bytes, cut pairs and single 0x80 and 0xFF among them.
TEST(CodePage, QuickDecoderAgreesWithTheConverter) {
    QStringDecoder converter("GBK", QStringConverter::Flag::Stateless);
    QByteArray every;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail)
            if (trail != 0x7F) every.append(char(lead)).append(char(trail)).append('a');
    QString quick;
    ASSERT_TRUE(GbkDecoder::DecodeRegular(every, &quick));
    EXPECT_EQ(quick, QString(converter(every)));

    QRandomGenerator random(19);
    int regular = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int length = int(random.bounded(1, 40));
        for (int i = 0; i < length; ++i) {
            const quint32 kind = random.bounded(20);
            if (kind == 0) {
                // A long ASCII stretch, as script text has between its Chinese.
                for (quint32 n = random.bounded(16, 40); n > 0; --n)
                    bytes.append(char(random.bounded(0x80)));
            } else if (kind < 10) {
                bytes.append(char(random.bounded(0x80)));
            } else if (kind < 19) {
                bytes.append(char(random.bounded(0x81, 0xFF)));
                bytes.append(char(random.bounded(0x40, 0xFF)));
            } else {
                bytes.append(char(random.bounded(0x80, 0x100)));
            }
        }
        if (GbkDecoder::DecodeRegular(bytes, &quick)) {
            ++regular;
            EXPECT_EQ(quick, QString(converter(bytes))) << bytes.toHex().constData();
            // It holds only characters GBK has: they save back to the very bytes.
            EXPECT_EQ(CodePage::FromUnicode(quick), bytes) << bytes.toHex().constData();
        }
    }
    EXPECT_GT(regular, 300);  // the quick way is taken, not only refused
    // What it refuses: a byte that starts nothing, a lead byte cut off, a pair with 0x7F.
    for (const QByteArray& bytes :
         {QByteArray("a\x80"), QByteArray("a\xFF"), QByteArray("ab\xD6"), QByteArray("\xD6\x7F")})
        EXPECT_FALSE(GbkDecoder::DecodeRegular(bytes, &quick)) << bytes.toHex().constData();
}

TEST(TextFile, SaveAddsCrLfAndReadReturnsBytesAsText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("script.txt");
    ASSERT_TRUE(TextFile::WriteAnsiLine(path, QStringLiteral("中\r\nx")));
    EXPECT_EQ(TextFile::ReadAnsi(path), QStringLiteral("中\r\nx\r\n"));
    EXPECT_FALSE(TextFile::ReadAnsi(dir.filePath("missing.txt")));
    EXPECT_FALSE(TextFile::ReadAnsi(QString()));
    EXPECT_FALSE(TextFile::WriteAnsiLine(dir.filePath("no/such/folder.txt"), "x"));
}

}  // namespace
