#pragma once

#include "export/DocxRun.h"

#include <QString>

#include <deque>

struct DocxParagraphStyle;

enum class DocxAlignment { Default, Center };

// One paragraph of the body. It is made with one run holding its text (empty
// text included), so that Run(0) is always that run.
class DocxParagraph {
public:
    explicit DocxParagraph(const QString& text);

    // The new run goes after the existing ones; the reference stays valid for
    // the paragraph's lifetime.
    DocxRun& AppendRun(const QString& text);
    // The run at `index` counted from 0, or null when there is none.
    DocxRun* Run(int index);

    void SetStyle(const DocxParagraphStyle& style);
    const QString& styleId() const { return mStyleId; }

    void SetAlignment(DocxAlignment alignment) { mAlignment = alignment; }
    DocxAlignment alignment() const { return mAlignment; }

    const std::deque<DocxRun>& runs() const { return mRuns; }

private:
    std::deque<DocxRun> mRuns;
    QString mStyleId;
    DocxAlignment mAlignment = DocxAlignment::Default;
};
