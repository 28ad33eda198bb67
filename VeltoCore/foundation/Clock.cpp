/*
 * Supplies the real clock as one shared constant object, made on the first call of system().
 */
#include "VeltoCore/foundation/Clock.h"

namespace velto {

namespace {
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};
} // namespace

const Clock &Clock::system()
{
    static const SystemClock clock;
    return clock;
}

} // namespace velto
