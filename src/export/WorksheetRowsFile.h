#pragma once

#include <xlsxwriter.h>

#include <sys/types.h>

#include <cstdint>
#include <cstdio>

// The file in which libxlsxwriter keeps a worksheet's finished rows until
// the workbook is closed. The library writes them through a stream of ours,
// put in place of its own over the same file: the stream takes the length
// and checksum of what is written, keeps the first reason a write failed,
// and knows when the library has closed it, so that what the library left
// open is closed, and nothing it closed is closed again.
class WorksheetRowsFile {
public:
    // Puts the stream in place of the library's own in `sheet`, which must
    // have its rows file; where it cannot be made, the library's stream
    // stays (IsTakenOver).
    explicit WorksheetRowsFile(lxw_worksheet* sheet);
    ~WorksheetRowsFile() { Close(); }
    WorksheetRowsFile(const WorksheetRowsFile&) = delete;
    WorksheetRowsFile& operator=(const WorksheetRowsFile&) = delete;

    // Whether the library writes through our stream. Where it does not, the
    // workbook must not be closed: the library would close its stream, and
    // Close could not tell.
    bool IsTakenOver() const { return mStream != nullptr; }

    // Writes what is still buffered to the file, where it is still open;
    // throws with the system's reason where any write of the rows failed,
    // those of the library's close among them.
    void Flush();

    // What was written: its length, and its checksum (zlib's crc32). Once
    // the library's close has copied the rows, these cover every row, the
    // last among them, which the close itself writes just before.
    unsigned long long Size() const { return mSize; }
    std::uint32_t Crc() const { return mCrc; }

    // Closes the file where the library has not.
    void Close();

private:
    static ssize_t Write(void* cookie, const char* bytes, std::size_t size);
    static ssize_t Read(void* cookie, char* bytes, std::size_t size);
    static int Seek(void* cookie, off64_t* place, int whence);
    static int CloseStream(void* cookie);

    std::FILE* mMade = nullptr;   // the library's own stream, whose file ours reads and writes
    std::FILE* mStream = nullptr; // ours, which the library writes to
    int mDescriptor = -1;
    bool mClosed = false;
    int mWriteError = 0;
    unsigned long long mSize = 0;
    std::uint32_t mCrc = 0; // crc32 of nothing
};
