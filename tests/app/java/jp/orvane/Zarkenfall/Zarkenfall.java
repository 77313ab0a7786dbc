package jp.orvane.Zarkenfall;

import java.util.concurrent.FutureTask;
import jp.orvane.engine.Renderer;

/**
 * Just enough of the activity to start the library and answer one request. Every method that it lacks is a missing
 * method to the library. Its arguments are the library, the package folder and a folder to write in.
 */
public final class Zarkenfall {
    private static final String BOOK = "\uD83D\uDCD6";
    private static String[] arguments;
    private static FutureTask<Void> answer;

    private static native void callBackSuccessConnection(String body);
    private static native String getMetapsAppId();

    static String getPackagePath() { return arguments[1]; }
    static String getWritablePath() { return arguments[2] + "/" + BOOK + "/"; }
    static String getDeviceInfo() { return "Real VM"; }
    static int getTimeDifference() { throw new IllegalStateException("thrown on purpose"); }

    static void postServer(String url, String body) {
        System.out.println("POST " + url + " " + body.replace(BOOK, "<book>").replaceAll("\\s", ""));
        answer = new FutureTask<>(() -> callBackSuccessConnection("[{\"key\": \"header\", \"value\": 0}]"), null);
        new Thread(answer).start();
    }

    public static void main(String[] args) throws Exception {
        arguments = args;
        System.load(args[0]);
        System.out.println("App id " + getMetapsAppId());
        Renderer.nativeInit(640, 1136);
        for (int frame = 0; frame < 10; frame++) {
            Renderer.nativeRender(false);
            if (answer != null) answer.get();
        }
    }
}
