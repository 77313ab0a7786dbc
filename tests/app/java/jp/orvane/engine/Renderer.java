package jp.orvane.engine;

public final class Renderer {
    public static native void nativeInit(int width, int height);
    public static native void nativeRender(boolean draw);
}
