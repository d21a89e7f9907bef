#pragma once

#include <unistd.h>

#include <utility>

// An open file descriptor that is closed when its owner lets go of it, so
// that no path out of a function, a throw included, leaves one open.
class FileHandle {
public:
    FileHandle() = default;
    // Takes `descriptor` over; a negative one, as a failed open returns,
    // holds nothing.
    explicit FileHandle(int descriptor) : mDescriptor(descriptor) {}
    ~FileHandle() { Close(); }
    FileHandle(FileHandle&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        if (this != &other) {
            Close();
            mDescriptor = std::exchange(other.mDescriptor, -1);
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return mDescriptor >= 0; }
    int Descriptor() const { return mDescriptor; }

private:
    void Close()
    {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
        mDescriptor = -1;
    }

    int mDescriptor = -1;
};
