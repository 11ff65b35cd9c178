#pragma once
// The capture control's failures, each with its fixed English message, the
// only English texts the photo program shows. They reach the caller after
// the control is back in a consistent state (closed when connecting failed).

#include <QString>

#include <stdexcept>

namespace fenwisp {

class EVideoCap : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  QString Mensagem() const { return QString::fromUtf8(what()); }
};

class ENoDriverException : public EVideoCap {
 public:
  ENoDriverException() : EVideoCap("No capture driver selected") {}
};

class ENoCapWindowException : public EVideoCap {
 public:
  ENoCapWindowException() : EVideoCap("Can not create capture window") {}
};

class ENotConnectException : public EVideoCap {
 public:
  ENotConnectException() : EVideoCap("Can not connect capture driver with capture window") {}
};

class ENoOverlayException : public EVideoCap {
 public:
  ENoOverlayException() : EVideoCap("Driver has no overlay mode") {}
};

}  // namespace fenwisp
