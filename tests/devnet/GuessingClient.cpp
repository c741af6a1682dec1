/*
 * Runs a login with a guessed password up to the device's confirmation and then hangs up, as the
 * socket closes when the function returns; any failed step returns false.
 */
#include "GuessingClient.h"

#include "FramedSocket.h"

#include <DevNetWire.h>

namespace devnettest {

using devnetwire::Bytes;
using devnetwire::Frame;
using devnetwire::Type;

bool abandonLogin(const char *address, uint16_t port, const std::string &user, const std::string &guess)
{
    FramedSocket device = FramedSocket::connectTo(address, port);
    devnetwire::LoginContext context;
    context.clientNonce = devnetwire::randomNonce();
    context.user = user;
    Frame frame;
    // parseChallenge fills this, but it is never read afterwards.
    devnetwire::Point deviceShare;
    if (!device.send(Type::Hello, devnetwire::helloPayload(context)) || !device.receive(frame)
        || frame.type != Type::Challenge || !devnetwire::parseChallenge(frame.payload, context, deviceShare))
        return false;
    devnetwire::KeyShare own;
    if (!devnetwire::makeKeyShare(guess, context, own) || !device.send(Type::Share, Bytes(own.share.begin(), own.share.end())))
        return false;
    return device.receive(frame) && frame.type == Type::DeviceConfirm;
}

} // namespace devnettest
