#pragma once

#include <QString>
#include <optional>

// Reading the colour code of an AUTOCOLOR= or SCOLOR= tag.
namespace ColorCode {

// What the classic preview tells the user about a faulty colour code: no code (or zero), a
// space in it, and a code that is no number from 0 to 255.
inline const QString kNoCodeMessage =
    QStringLiteral("“AUTOCOLOR或SCOLOR”没有输入颜色代码！请输入颜色代码！否则显示默认颜色。");
inline const QString kSpaceMessage =
    QStringLiteral("“AUTOCOLOR或SCOLOR”颜色格式错误！不能有空格！");
inline const QString kRangeMessage = QStringLiteral("颜色参数错误！请输入颜色参数（0-255）");

// The leading numeric value: spaces skipped, then an optional sign, decimal digits (spaces
// between them skipped) and an optional fraction; any other character ends the number; no
// number at all gives 0.
double LeadingValue(const QString& digits);

// The palette index the code names: the whole code must be a number (optional sign, digits,
// optional fraction, rounded half to even) from 0 to 255. Anything else gives nothing.
std::optional<int> PaletteIndex(const QString& digits);

}  // namespace ColorCode
