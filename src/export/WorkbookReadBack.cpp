#include "export/WorkbookReadBack.h"

#include <QByteArray>
#include <QFile>

#include <zip.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Follows the nesting of a part's elements from its bytes, a piece at a
// time: enough to tell a part that was cut short, or lost a stretch in its
// middle, from a whole one, in a fraction of the time a full XML reader
// takes over a large workbook. Every '<' in the library's XML begins
// markup: in texts and attributes it writes the character as "&lt;".
class ElementNesting {
public:
    // Reads the next piece; false where the nesting is broken.
    bool Read(const char* at, std::size_t size);
    // Whether the part ended with its root element closed.
    bool IsComplete() const { return !mInMarkup && mRootClosed; }
    // How many "row" elements it holds.
    unsigned long long Rows() const { return mRows; }

private:
    bool TakeMarkup();

    std::string mMarkup; // between '<' and '>'
    bool mInMarkup = false;
    bool mRootClosed = false;
    std::vector<std::string> mOpen;
    unsigned long long mRows = 0;
};

bool ElementNesting::Read(const char* at, std::size_t size)
{
    const char* const end = at + size;
    while (at < end) {
        const char* const next =
            static_cast<const char*>(std::memchr(at, mInMarkup ? '>' : '<', std::size_t(end - at)));
        if (!next) {
            if (mInMarkup)
                mMarkup.append(at, std::size_t(end - at));
            return true;
        }
        if (mInMarkup) {
            mMarkup.append(at, std::size_t(next - at));
            if (!TakeMarkup())
                return false;
            mMarkup.clear();
        }
        mInMarkup = !mInMarkup;
        at = next + 1;
    }
    return true;
}

bool ElementNesting::TakeMarkup()
{
    // The XML declaration, or a comment.
    if (!mMarkup.empty() && (mMarkup.front() == '?' || mMarkup.front() == '!'))
        return true;
    if (mMarkup.empty() || mRootClosed)
        return false;
    if (mMarkup.front() == '/') {
        const std::size_t nameEnd = mMarkup.find_first_of(" \t\r\n", 1);
        if (mOpen.empty() || mMarkup.compare(1, nameEnd - 1, mOpen.back()) != 0)
            return false;
        mOpen.pop_back();
        mRootClosed = mOpen.empty();
        return true;
    }
    std::string name = mMarkup.substr(0, mMarkup.find_first_of(" \t\r\n/"));
    if (name == "row")
        ++mRows;
    if (mMarkup.back() == '/')
        mRootClosed = mOpen.empty();
    else
        mOpen.push_back(std::move(name));
    return true;
}

struct DiscardArchive {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct CloseEntry {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// The package's name of the worksheet at `index`, counted from 0.
QString SheetPart(std::size_t index)
{
    return QStringLiteral("xl/worksheets/sheet%1.xml").arg(index + 1);
}

bool IsXmlPart(const QString& name)
{
    return name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels"));
}

// Inflates the entry at `index`, a piece at a time, following its elements
// where it is XML; empty or what is wrong with it, after `shown`, its name
// for a writer. `rows` counts the worksheet rows it holds.
QString ReadPart(zip_t* archive, zip_uint64_t index, const QString& name, const QString& shown,
                 unsigned long long& rows)
{
    const std::unique_ptr<zip_file_t, CloseEntry> entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return shown + QStringLiteral(" cannot be read: ") +
               QString::fromUtf8(zip_strerror(archive));
    const bool xml = IsXmlPart(name);
    ElementNesting nesting;
    std::vector<char> piece(256 * 1024);
    for (;;) {
        // The library compares the part's checksum once it has read it all.
        const zip_int64_t read = zip_fread(entry.get(), piece.data(), piece.size());
        if (read < 0)
            return shown + QStringLiteral(" is damaged: ") +
                   QString::fromUtf8(zip_error_strerror(zip_file_get_error(entry.get())));
        if (read == 0)
            break;
        if (xml && !nesting.Read(piece.data(), std::size_t(read)))
            return shown + QStringLiteral(" is not well-formed");
    }
    if (xml && !nesting.IsComplete())
        return shown + QStringLiteral(" is cut short");
    rows = nesting.Rows();
    return QString();
}

} // namespace

QString WorkbookReadBack::FindFault(const QString& path, const std::vector<ExpectedSheet>& sheets)
{
    int code = 0;
    const std::unique_ptr<zip_t, DiscardArchive> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return QStringLiteral("the workbook cannot be opened: ") + reason;
    }
    std::vector<bool> found(sheets.size(), false);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name =
            QString::fromUtf8(zip_get_name(archive.get(), zip_uint64_t(index), ZIP_FL_ENC_RAW));
        std::size_t sheet = 0;
        while (sheet < sheets.size() && name != SheetPart(sheet))
            ++sheet;
        const bool isSheet = sheet < sheets.size();
        const QString shown = isSheet ? QStringLiteral("the sheet \"%1\"").arg(sheets[sheet].name)
                                      : QStringLiteral("the part ") + name;
        unsigned long long rows = 0;
        const QString fault = ReadPart(archive.get(), zip_uint64_t(index), name, shown, rows);
        if (!fault.isEmpty())
            return fault;
        if (!isSheet)
            continue;
        if (rows != sheets[sheet].rows)
            return shown +
                   QStringLiteral(" holds %1 of its %2 rows").arg(rows).arg(sheets[sheet].rows);
        found[sheet] = true;
    }
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        if (!found[sheet])
            return QStringLiteral("the sheet \"%1\" is missing").arg(sheets[sheet].name);
    }
    return QString();
}
