#pragma once
// Lets window events run until a condition holds, for the Font Information tests, whose faces
// are read on a thread of their own.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace glyphora::test {

// Runs events until `done` holds or ten seconds pass (a generous bound, for a loaded machine);
// gives `done()`.
inline bool eventsUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

}  // namespace glyphora::test
