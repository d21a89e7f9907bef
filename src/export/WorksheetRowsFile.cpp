/*
 * Replaces a worksheet's rows stream with a fopencookie stream over the same file descriptor, so
 * every byte libxlsxwriter writes passes through Write. Write adds each byte to a running length
 * and crc32 and keeps the first error. The constructor must run before anything is written to the
 * library's stream. Flush turns the kept error into an exception. Close and CloseStream share
 * mClosed, so the file is closed once, whether the library closes it or Close does. Read and Seek
 * go straight to the descriptor, so the rows can be read back.
 */
#include "export/WorksheetRowsFile.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

WorksheetRowsFile::WorksheetRowsFile(lxw_worksheet* sheet)
    : mMade(sheet->optimize_tmpfile), mDescriptor(::fileno(mMade))
{
    // Nothing has been written to the library's stream: its buffer is
    // empty, and stays unused below ours.
    mStream = fopencookie(this, "w+", {&Read, &Write, &Seek, &CloseStream});
    // On failure the sheet keeps its own stream and IsTakenOver reports false.
    if (!mStream)
        return;
    // Both fields are pointed at our stream, so neither still refers to the library's.
    sheet->optimize_tmpfile = mStream;
    sheet->file = mStream;
}

void WorksheetRowsFile::Flush()
{
    // An fflush error is kept only if no earlier write failed; an errno of 0 becomes EIO, so the
    // error is never left at zero.
    if (!mClosed && std::fflush(mStream) != 0 && mWriteError == 0)
        mWriteError = errno ? errno : EIO;
    // Throws even after closing, so errors from writes made during the library's close still
    // surface.
    if (mWriteError != 0)
        throw std::runtime_error(std::strerror(mWriteError));
}

void WorksheetRowsFile::Close()
{
    if (mClosed)
        return;
    // Our stream closes the library's under it.
    std::fclose(mStream ? mStream : mMade);
    mClosed = true;
}

ssize_t WorksheetRowsFile::Write(void* cookie, const char* bytes, std::size_t size)
{
    auto* rows = static_cast<WorksheetRowsFile*>(cookie);
    std::size_t written = 0;
    // Retries on EINTR and continues after partial writes. A zero or negative count stops the
    // loop, and only the first error is kept.
    while (written < size) {
        const ssize_t wrote = ::write(rows->mDescriptor, bytes + written, size - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (rows->mWriteError == 0)
                rows->mWriteError = wrote < 0 ? errno : EIO;
            break;
        }
        written += std::size_t(wrote);
    }
    // The checksum and length cover only bytes that reached the file. For example, with 10 bytes
    // given, 4 written and then a failure, both cover 4 bytes and 4 is returned.
    rows->mCrc = crc32(rows->mCrc, reinterpret_cast<const Bytef*>(bytes), uInt(written));
    rows->mSize += written;
    // The stream takes a short count for a failed write.
    return ssize_t(written);
}

ssize_t WorksheetRowsFile::Read(void* cookie, char* bytes, std::size_t size)
{
    auto* rows = static_cast<WorksheetRowsFile*>(cookie);
    for (;;) {
        const ssize_t read = ::read(rows->mDescriptor, bytes, size);
        // A count of 0 is end of file; -1 is passed to stdio with errno set.
        if (read >= 0 || errno != EINTR)
            return read;
    }
}

int WorksheetRowsFile::Seek(void* cookie, off64_t* place, int whence)
{
    auto* rows = static_cast<WorksheetRowsFile*>(cookie);
    // Moves the shared descriptor and reports the reached offset through `place`, as fopencookie
    // expects.
    const off64_t reached = ::lseek64(rows->mDescriptor, *place, whence);
    if (reached < 0)
        return -1;
    *place = reached;
    return 0;
}

// Called when the library, or Close, closes our stream.
int WorksheetRowsFile::CloseStream(void* cookie)
{
    auto* rows = static_cast<WorksheetRowsFile*>(cookie);
    rows->mClosed = true;
    // Nulling mMade first ensures it is never closed twice; fclose's result becomes the result of
    // closing our stream.
    return std::fclose(std::exchange(rows->mMade, nullptr));
}
