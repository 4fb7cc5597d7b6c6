/*
 * Runs the rule groups over one script in a fixed order (labels, markup, sections, then GBK), all
 * adding findings to one CheckContext that hands them back at the end. A checker keeps its options
 * and pane fonts across calls; the free functions build a fresh checker for each script, so they
 * start with empty glyph caches.
 */
#include "ScriptCheck.h"

#include "CheckContext.h"
#include "GbkCheck.h"
#include "LabelChecks.h"
#include "MarkupChecks.h"
#include "SectionChecks.h"
#include "TextFile.h"

std::vector<Finding> ScriptChecker::Check(const QString& text) {
    return Check(text, false);
}

std::vector<Finding> ScriptChecker::Check(const QString& text, bool onlyGbk) {
    CheckContext context(text, m_options, m_fonts);
    CheckLabels(context);
    CheckMarkup(context);
    CheckSections(context);
    if (!onlyGbk && context.Wants("not-gbk")) CheckGbk(context);
    return context.TakeFindings();
}

std::optional<std::vector<Finding>> ScriptChecker::CheckFile(const QString& path) {
    // Text that came from GBK bytes without a fault saves back to the same bytes: not-gbk has
    // nothing to find in it.
    bool onlyGbk = false;
    const std::optional<QString> text = TextFile::ReadAnsiText(path, &onlyGbk);
    if (!text) return std::nullopt;
    // A file that could not be read gives no result at all, which callers can tell apart from an
    // empty list of findings.
    return Check(*text, onlyGbk);
}

std::vector<Finding> CheckScript(const QString& text, const CheckOptions& options) {
    return ScriptChecker(options).Check(text);
}

std::optional<std::vector<Finding>> CheckScriptFile(const QString& path,
                                                    const CheckOptions& options) {
    return ScriptChecker(options).CheckFile(path);
}
