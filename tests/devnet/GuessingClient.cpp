#include "GuessingClient.h"

#include "FramedSocket.h"

#include <DevNetWire.h>

#include <cstring>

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
    if (!device.send(Type::Hello, devnetwire::helloPayload(context)) || !device.receive(frame) || frame.type != Type::Challenge
        || frame.payload.size() != devnetwire::kChallengeSize)
        return false;
    std::memcpy(context.serverNonce.data(), frame.payload.data(), 32);
    std::memcpy(context.serial.data(), frame.payload.data() + 32, context.serial.size());
    devnetwire::KeyShare own;
    if (!devnetwire::makeKeyShare(guess, context, own) || !device.send(Type::Share, Bytes(own.share.begin(), own.share.end())))
        return false;
    return device.receive(frame) && frame.type == Type::DeviceConfirm;
}

} // namespace devnettest
