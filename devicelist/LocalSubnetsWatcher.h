#pragma once

#include "LocalSubnets.h"

#include <QObject>

#include <functional>

class QTimer;

namespace VornTool {

// Follows this computer's subnets while the tool runs: a cable plugged in, a Wi-Fi joined or an
// address changed alters which devices it can reach. Looks again periodically and when the
// system reports a change of connectivity; says so only when the subnets differ.
class LocalSubnetsWatcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalSubnetsWatcher)

public:
    static constexpr int kDefaultIntervalMs = 5000;
    using Source = std::function<LocalSubnets()>;

    // `source` reads the subnets (LocalSubnets::ofThisComputer when not given); `current` is what
    // the listener has now.
    explicit LocalSubnetsWatcher(const LocalSubnets &current, Source source = {}, QObject *parent = nullptr);

    void setInterval(int ms);
    const LocalSubnets &current() const { return m_current; }

public slots:
    // Reads the subnets now.
    void check();

signals:
    void changed(const VornTool::LocalSubnets &subnets);

private:
    Source m_source;
    LocalSubnets m_current;
    QTimer *m_timer;
};

} // namespace VornTool
