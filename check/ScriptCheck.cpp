#include "ScriptCheck.h"

#include "CheckContext.h"
#include "GbkCheck.h"
#include "LabelChecks.h"
#include "MarkupChecks.h"
#include "SectionChecks.h"
#include "TextFile.h"

std::vector<Finding> ScriptChecker::Check(const QString& text) {
    CheckContext context(text, m_options, m_fonts);
    CheckLabels(context);
    CheckMarkup(context);
    CheckSections(context);
    if (context.Wants("not-gbk")) CheckGbk(context);
    return context.TakeFindings();
}

std::optional<std::vector<Finding>> ScriptChecker::CheckFile(const QString& path) {
    const std::optional<QString> text = TextFile::ReadAnsiText(path);
    if (!text) return std::nullopt;
    return Check(*text);
}

std::vector<Finding> CheckScript(const QString& text, const CheckOptions& options) {
    return ScriptChecker(options).Check(text);
}

std::optional<std::vector<Finding>> CheckScriptFile(const QString& path,
                                                    const CheckOptions& options) {
    return ScriptChecker(options).CheckFile(path);
}
