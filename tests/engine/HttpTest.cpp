/*
 * Checks the HTTP client against a small server that runs on its own thread inside the test
 * process. Requests are worked on in the background, but their callbacks run when a frame is
 * stepped. The tests therefore wait for the background work first and step afterwards. Answers are
 * kept in the order in which they arrive.
 */
#include <httplib.h>

#include <thread>

#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

struct Http : EngineTest {
    Http() {
        server.Get("/file", [](auto&, auto& reply) { reply.set_content(std::string("a\0b", 3), "text/plain"); });
        server.Get("/moved", [](auto&, auto& reply) { reply.set_redirect("/file"); });
        server.Post("/echo", [](auto& request, auto& reply) {
            reply.set_content(request.get_header_value("X-Name") + request.body, "text/plain");
        });
        // Binding to any free port comes before the thread starts, so `base` holds the real port
        // by the time a test sends.
        base = format("http://127.0.0.1:%d", server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~Http() override {
        server.stop();
        // `listen_after_bind` returns only after the stop, and destroying a thread that was not
        // joined would end the process.
        thread.join();
    }

    void send(HttpRequest request) {
        httpClient().send(std::move(request), [this](const HttpResponse& response) { answers.push_back(response); });
    }

    httplib::Server server;
    std::thread thread;
    std::string base;
    std::vector<HttpResponse> answers;
};

TEST_F(Http, AnswersComeInOrderAndOnlyInAFrame) {
    send({base + "/moved"});
    send({base + "/echo", HttpRequest::Method::Post, {"X-Name: n"}, "body"});
    send({base + "/none"});
    send({"file:///etc/passwd"});
    ASSERT_TRUE(BackgroundWork::waitUntilIdle(20));
    // All requests are finished by now, yet no callback has run because no frame has.
    EXPECT_TRUE(answers.empty());
    step(2);

    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[0].succeeded);
    // The redirect was followed to /file, and the body keeps its zero byte; the explicit length
    // stops the expected string from ending there.
    EXPECT_EQ(answers[0].body, std::string("a\0b", 3));
    EXPECT_EQ(answers[1].body, "nbody");
    // A reply with an error status counts as failed although the server answered. The file address
    // fails too, with an error text and no body.
    EXPECT_FALSE(answers[2].succeeded);
    EXPECT_EQ(answers[2].code, 404);
    EXPECT_FALSE(answers[3].succeeded);
    EXPECT_EQ(answers[3].body, "");
    EXPECT_NE(answers[3].error, "");
}

TEST_F(Http, TheTargetLivesUntilItIsAnswered) {
    const Weak<Node> target = Node::create();
    httpClient().send({base + "/file"}, bind(target.get(), note("answered")));
    // Draining the pool drops the node's creation reference, so from here the pending request
    // alone keeps it alive. Once answered it is let go, which empties the weak pointer.
    AutoreleasePool::drain();
    ASSERT_TRUE(BackgroundWork::waitUntilIdle(20));
    step(3);
    EXPECT_EQ(happened(), "answered");
    EXPECT_FALSE(target);
}

}  // namespace
}  // namespace engine
