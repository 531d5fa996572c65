/*
 * Defines one base error that carries name, id and message, plus subtypes that differ in the name
 * they pass to it. Catching Error, std::runtime_error or std::exception also catches the subtypes.
 */
#pragma once
// The runtime's thrown errors, shaped like the classic runtime's: a class name, an error id and a message.
#include <stdexcept>
#include <string>

namespace rt {

class Error : public std::runtime_error {
 public:
  // The base class is built first and copies the message before it is moved into message_, so
  // what() and message() give the same text. An id of 0 means the error has no number.
  Error(std::string message, int errorID = 0, std::string name = "Error")
      : std::runtime_error(message), message_(std::move(message)), name_(std::move(name)), errorID_(errorID) {}
  const std::string& message() const { return message_; }
  const std::string& name() const { return name_; }
  int errorID() const { return errorID_; }
  // "Error #2025: The supplied ..." as the classic runtime prints it.
  std::string toString() const;

 private:
  std::string message_;
  std::string name_;
  int errorID_;
};

// With id 2025 and message "Bad", toString() gives "ArgumentError: Error #2025: Bad"; with id 0 it
// gives "ArgumentError: Bad".
struct ArgumentError : Error {
  explicit ArgumentError(std::string m, int id = 0) : Error(std::move(m), id, "ArgumentError") {}
};
struct RangeError : Error {
  explicit RangeError(std::string m, int id = 0) : Error(std::move(m), id, "RangeError") {}
};
struct TypeError : Error {
  explicit TypeError(std::string m, int id = 0) : Error(std::move(m), id, "TypeError") {}
};
struct ReferenceError : Error {
  explicit ReferenceError(std::string m, int id = 0) : Error(std::move(m), id, "ReferenceError") {}
};
struct IOError : Error {
  explicit IOError(std::string m, int id = 0) : Error(std::move(m), id, "IOError") {}
};
struct SecurityError : Error {
  explicit SecurityError(std::string m, int id = 0) : Error(std::move(m), id, "SecurityError") {}
};
struct IllegalOperationError : Error {
  explicit IllegalOperationError(std::string m, int id = 0) : Error(std::move(m), id, "IllegalOperationError") {}
};

}  // namespace rt
