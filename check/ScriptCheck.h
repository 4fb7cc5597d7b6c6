#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "CheckOptions.h"
#include "Finding.h"
#include "PaneFonts.h"

// Checks scripts the way the previews read them: every rule of CheckRules() over the engines'
// own parsing, markup reading, label lookup and drawing.
//
// Needs what the previews need: a QGuiApplication (for the font metrics of the picture rules),
// the font substitutions of FontSetup::Install(), and ColorPalette filled (ClientPalette::Fill).
class ScriptChecker {
public:
    explicit ScriptChecker(CheckOptions options = {}) : m_options(std::move(options)) {}

    const CheckOptions& Options() const { return m_options; }

    // The findings of a script text (lines separated by CR LF, as an editor holds them), sorted
    // by line and column.
    std::vector<Finding> Check(const QString& text);

    // The findings of a script file, read as the program's open action reads it (GBK, a lone
    // LF taken as a line end); nothing when the file cannot be read.
    std::optional<std::vector<Finding>> CheckFile(const QString& path);

private:
    // onlyGbk: the text is known to hold only characters GBK has.
    std::vector<Finding> Check(const QString& text, bool onlyGbk);

    CheckOptions m_options;
    // Kept between scripts: measuring the same characters again for every file is the slow
    // part of a small script's check. A checker belongs to one thread at a time.
    PaneFonts m_fonts;
};

// One script, with a checker of its own.
std::vector<Finding> CheckScript(const QString& text, const CheckOptions& options = {});
std::optional<std::vector<Finding>> CheckScriptFile(const QString& path,
                                                    const CheckOptions& options = {});
