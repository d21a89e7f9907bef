/*
 * Keeps runs in a deque so references from AppendRun survive later appends; Run checks bounds, and
 * SetStyle stores only the style identifier.
 */
#include "export/DocxParagraph.h"

#include "export/DocxParagraphStyle.h"

DocxParagraph::DocxParagraph(const QString& text) { mRuns.emplace_back(text); }

DocxRun& DocxParagraph::AppendRun(const QString& text) { return mRuns.emplace_back(text); }

DocxRun* DocxParagraph::Run(int index)
{
    if (index < 0 || index >= static_cast<int>(mRuns.size()))
        return nullptr;
    return &mRuns[static_cast<size_t>(index)];
}

void DocxParagraph::SetStyle(const DocxParagraphStyle& style) { mStyleId = style.styleId; }
