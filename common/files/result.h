#pragma once

#include "files/fileerror.h"

#include <utility>
#include <variant>

namespace crossword {

// A value or the FileError that prevented it; the caller must look before using it.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : content_(std::move(value)) {}
    Result(FileError error) : content_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(content_); }
    explicit operator bool() const { return ok(); }

    // Both accessors throw std::bad_variant_access when asked for the other side.
    const T &value() const & { return std::get<T>(content_); }
    T &value() & { return std::get<T>(content_); }
    T &&value() && { return std::get<T>(std::move(content_)); }
    const FileError &error() const { return std::get<FileError>(content_); }

private:
    std::variant<T, FileError> content_;
};

} // namespace crossword
