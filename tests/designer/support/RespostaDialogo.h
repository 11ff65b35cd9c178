#pragma once
// Answering a modal dialog that a window opens and waits on: the answer is
// queued before the call that opens the dialog and runs once the dialog is
// the active modal window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs o on the next modal dialog of type D once it shows.
template <typename D>
void ResponderDialogo(std::function<void(D*)> o) {
  QTimer::singleShot(0, [o] {
    auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    o(d);
  });
}
