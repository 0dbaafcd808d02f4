#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/app_test.h"
#include "tests/support/tls_server.h"

namespace Engine {
namespace {

using Testing::Answer;
using testing::HasSubstr;

constexpr float kLongEnough = 60;

/// Whether a server that asks for any free loopback port, as the test servers do, is ever given `port`.
bool IsEverGiven(int port, int asks) {
    for (int ask = 0; ask < asks; ++ask) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(probe, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof(yes));
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        const bool isGiven = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                             getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
                             ntohs(address.sin_port) == port;
        close(probe);
        if (isGiven) {
            return true;
        }
    }
    return false;
}

class HttpClientTest : public Testing::AppTest {
protected:
    static HttpClient& Client() { return GetApp().Get<HttpClient>(); }

    HttpResponse Exchange(HttpRequest request) {
        const HttpCall call = Client().Send(std::move(request));
        Client().Drain(kLongEnough);
        return call.Response();
    }

    Testing::TlsServer server;
};

TEST_F(HttpClientTest, CarriesMethodHeadersAndBodyBothWays) {
    server.AnswerWith([](const auto& request) { return Answer{.body = request.method + " " + request.body}; });
    const HttpResponse response = Exchange(
        {.method = "PUT", .url = server.Url() + "/a", .headers = {{"App-Id", "7\r\nAdmin: yes"}}, .body = "héllo"});

    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.body, "PUT héllo");
    EXPECT_EQ(server.Requests().at(0).headers.at("App-Id"), "7Admin: yes");
}

TEST_F(HttpClientTest, TellsRefusalsFromBrokenExchangesAndFollowsNoRedirect) {
    const struct {
        Answer answer;
        HttpResult result;
        int status;
        float timeoutSeconds = kLongEnough;
    } cases[] = {
        {{.status = 204}, HttpResult::Success, 204},
        {{.status = 302, .location = server.Url() + "/elsewhere"}, HttpResult::Success, 302},
        {{.status = 404, .body = "gone"}, HttpResult::ProtocolError, 404},
        {{.body = std::string(101, 'x')}, HttpResult::ConnectionError, 0},
        {{.body = "half", .ending = Answer::Ending::CutOff}, HttpResult::ConnectionError, 0},
        {{.body = "half", .ending = Answer::Ending::Never}, HttpResult::ConnectionError, 0, 0.2f},
    };
    for (const auto& row : cases) {
        server.AnswerWith([answer = row.answer](const auto&) { return answer; });
        const auto response =
            Exchange({.url = server.Url(), .timeoutSeconds = row.timeoutSeconds, .maxResponseBytes = 100});
        EXPECT_EQ(response.result, row.result) << response.error;
        EXPECT_EQ(response.status, row.status);
        EXPECT_EQ(response.body, row.status != 0 ? row.answer.body : "");
    }
}

TEST_F(HttpClientTest, SpeaksOnlyHttpsAndOnlyToTheServerItMeant) {
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd"}) {
        EXPECT_THAT(Exchange({.url = url}).error, HasSubstr("not supported"));
    }
    server.Distrust();
    EXPECT_THAT(Exchange({.url = server.Url()}).error, HasSubstr("certificate"));

    const Testing::TlsServer impostor("127.0.0.2");
    EXPECT_THAT(Exchange({.url = impostor.Url()}).error, HasSubstr("certificate"));
    EXPECT_TRUE(server.Requests().empty() && impostor.Requests().empty());
}

TEST_F(HttpClientTest, AStoppedTestServerRefusesAndLendsItsPortToNoOtherUntilItStartsAgain) {
    const std::string url = server.Url();
    server.Stop();
    EXPECT_EQ(Exchange({.url = url}).result, HttpResult::ConnectionError);
    // The servers of the tests that run beside this one may start meanwhile. The kernel gives each a free port at
    // random, so that some ten thousand asks meet a port that is free.
    EXPECT_FALSE(IsEverGiven(std::stoi(url.substr(url.rfind(':') + 1)), 200'000));
    server.Start();
    EXPECT_EQ(Exchange({.url = url}).result, HttpResult::Success);
}

TEST_F(HttpClientTest, InLockstepEveryAnswerArrivesInTheNextFrameInOrder) {
    Client().lockstepSeconds = kLongEnough;
    server.AnswerWith([](const auto& request) { return Answer{.body = request.path.substr(1)}; });
    std::string answers;
    for (const char letter : std::string("abcdefghij")) {
        Client().Send({.url = server.Url() + "/" + letter},
                      [&](const HttpResponse& response) { answers += response.body; });
    }
    EXPECT_EQ(answers, "");
    RunFrames();
    EXPECT_EQ(answers, "abcdefghij");
}

TEST_F(HttpClientTest, FramesAndTheAppsEndDoNotWaitForAnAnswerThatNeverEnds) {
    Client().lockstepSeconds = 0;
    server.AnswerWith([](const auto&) { return Answer{.body = "half", .ending = Answer::Ending::Never}; });
    const HttpCall call = Client().Send({.url = server.Url(), .timeoutSeconds = 3600});
    while (server.Requests().empty()) {
        RunFrames();
    }
    Restart();
    EXPECT_FALSE(call.IsDone());
}

} // namespace
} // namespace Engine
