#pragma once

#include <QString>

// A paragraph style that a document defines: the identifier paragraphs refer
// to and the name a person sees.
struct DocxParagraphStyle {
    QString styleId;
    QString name;
};
