#pragma once

#include <stdexcept>

namespace velmora {

/// The root of the errors that the client raises itself.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Text or bytes that are not in the expected form.
struct FormatError : Error {
    using Error::Error;
};

/// A number that does not fit its type.
struct OverflowError : Error {
    using Error::Error;
};

/// A position outside a list or a text.
struct IndexError : Error {
    using Error::Error;
};

/// A key that a map or a table does not hold.
struct KeyError : Error {
    using Error::Error;
};

/// An absent value where one is required.
struct NullError : Error {
    using Error::Error;
};

/// An argument that the operation cannot accept.
struct ArgumentError : Error {
    using Error::Error;
};

/// An operation that is not possible in the object's present state.
struct StateError : Error {
    using Error::Error;
};

/// A file or a connection that failed.
struct IoError : Error {
    using Error::Error;
};

}  // namespace velmora
