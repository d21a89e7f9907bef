#include "export/WorkbookReadBack.h"

#include <QByteArray>
#include <QFile>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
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
// Where a worksheet's rows lie, the content of its <sheetData>, is noted
// by the bytes' places in the part.
class ElementNesting {
public:
    // Reads the next piece; false where the nesting is broken.
    bool Read(const char* at, std::size_t size);
    // Whether the part ended with its root element closed.
    bool IsComplete() const { return !mInMarkup && mRootClosed; }
    // How many "row" elements it holds.
    unsigned long long Rows() const { return mRows; }
    // How many <sheetData> elements it holds, and where the content of the
    // first begins and ends; -1 where not yet read.
    int DataElements() const { return mDataElements; }
    long long DataStart() const { return mDataStart; }
    long long DataEnd() const { return mDataEnd; }

private:
    // `end` is the place just after the markup's '>'.
    bool TakeMarkup(long long end);

    std::string mMarkup; // between '<' and '>'
    bool mInMarkup = false;
    bool mRootClosed = false;
    std::vector<std::string> mOpen;
    unsigned long long mRows = 0;
    long long mRead = 0;        // the bytes before the piece being read
    long long mMarkupStart = 0; // the place of the markup's '<'
    int mDataElements = 0;
    long long mDataStart = -1;
    long long mDataEnd = -1;
};

bool ElementNesting::Read(const char* at, std::size_t size)
{
    const char* const begin = at;
    const char* const end = at + size;
    while (at < end) {
        const char* const next =
            static_cast<const char*>(std::memchr(at, mInMarkup ? '>' : '<', std::size_t(end - at)));
        if (!next) {
            if (mInMarkup)
                mMarkup.append(at, std::size_t(end - at));
            break;
        }
        const long long place = mRead + (next - begin);
        if (mInMarkup) {
            mMarkup.append(at, std::size_t(next - at));
            if (!TakeMarkup(place + 1))
                return false;
            mMarkup.clear();
        } else {
            mMarkupStart = place;
        }
        mInMarkup = !mInMarkup;
        at = next + 1;
    }
    mRead += static_cast<long long>(size);
    return true;
}

bool ElementNesting::TakeMarkup(long long end)
{
    static const std::string kData = "sheetData";
    // The XML declaration, or a comment.
    if (!mMarkup.empty() && (mMarkup.front() == '?' || mMarkup.front() == '!'))
        return true;
    if (mMarkup.empty() || mRootClosed)
        return false;
    if (mMarkup.front() == '/') {
        const std::size_t nameEnd = mMarkup.find_first_of(" \t\r\n", 1);
        if (mOpen.empty() || mMarkup.compare(1, nameEnd - 1, mOpen.back()) != 0)
            return false;
        if (mOpen.back() == kData && mDataEnd < 0)
            mDataEnd = mMarkupStart;
        mOpen.pop_back();
        mRootClosed = mOpen.empty();
        return true;
    }
    std::string name = mMarkup.substr(0, mMarkup.find_first_of(" \t\r\n/"));
    const bool empty = mMarkup.back() == '/';
    if (name == "row")
        ++mRows;
    if (name == kData && ++mDataElements == 1) {
        mDataStart = end;
        if (empty)
            mDataEnd = end;
    }
    if (empty)
        mRootClosed = mOpen.empty();
    else
        mOpen.push_back(std::move(name));
    return true;
}

// The checksum of the bytes a worksheet's rows should fill, from where its
// <sheetData> content begins, taken as the part is read a piece at a time.
class RowsSum {
public:
    explicit RowsSum(unsigned long long size) : mSize(size) {}
    // Takes what of `piece`, which begins at `place` in the part, lies in
    // the rows that begin at `rowsStart` (-1 where not yet found).
    void Take(const char* piece, long long size, long long place, long long rowsStart);
    // Whether the rows that begin and end at these places are the bytes
    // of `crc`.
    bool Matches(long long rowsStart, long long rowsEnd, std::uint32_t crc) const;

private:
    unsigned long long mSize;
    uLong mCrc = crc32(0, nullptr, 0);
};

void RowsSum::Take(const char* piece, long long size, long long place, long long rowsStart)
{
    if (rowsStart < 0)
        return;
    const long long from = std::max(place, rowsStart);
    const long long to = std::min(place + size, rowsStart + static_cast<long long>(mSize));
    if (from < to)
        mCrc = crc32(mCrc, reinterpret_cast<const Bytef*>(piece + (from - place)), uInt(to - from));
}

bool RowsSum::Matches(long long rowsStart, long long rowsEnd, std::uint32_t crc) const
{
    return rowsStart >= 0 && rowsEnd - rowsStart == static_cast<long long>(mSize) && mCrc == crc;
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
// for a writer. Where it is the worksheet `sheet`, it must hold the sheet's
// rows, byte for byte.
QString ReadPart(zip_t* archive, zip_uint64_t index, const QString& name, const QString& shown,
                 const WorkbookReadBack::ExpectedSheet* sheet)
{
    const std::unique_ptr<zip_file_t, CloseEntry> entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return shown + QStringLiteral(" cannot be read: ") +
               QString::fromUtf8(zip_strerror(archive));
    const bool xml = IsXmlPart(name);
    ElementNesting nesting;
    RowsSum rows(sheet ? sheet->rowsSize : 0);
    long long place = 0;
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
        if (sheet)
            rows.Take(piece.data(), read, place, nesting.DataStart());
        place += read;
    }
    if (xml && !nesting.IsComplete())
        return shown + QStringLiteral(" is cut short");
    if (!sheet)
        return QString();
    if (nesting.Rows() != sheet->rows)
        return shown +
               QStringLiteral(" holds %1 of its %2 rows").arg(nesting.Rows()).arg(sheet->rows);
    // A stretch lost inside one row, or inside one cell's text, leaves the
    // sheet well-formed and its rows counted.
    if (nesting.DataElements() != 1 ||
        !rows.Matches(nesting.DataStart(), nesting.DataEnd(), sheet->rowsCrc))
        return shown + QStringLiteral(" does not hold its rows as they were written");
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
        const QString fault = ReadPart(archive.get(), zip_uint64_t(index), name, shown,
                                       isSheet ? &sheets[sheet] : nullptr);
        if (!fault.isEmpty())
            return fault;
        if (isSheet)
            found[sheet] = true;
    }
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        if (!found[sheet])
            return QStringLiteral("the sheet \"%1\" is missing").arg(sheets[sheet].name);
    }
    return QString();
}
