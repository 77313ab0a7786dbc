"""The stories of the first floors, told before the player chooses a helper."""

from script.screenplay import *

FOREST = ("ささやきの森", "Whisperleaf Forest", "속삭임의 숲", "低語森林")
MOSSMAW = ("古樹モスモー", "Old Mossmaw", "고목 모스모", "古樹苔顎")


def build_forest_gate():
    story(2010, script(
        "Story_ForestGate",
        music("tale"), scenery("forest"), heading(FOREST, ("第一章", "Chapter One", "제1장", "第一章")), enter(),
        say("calm", "ささやきの森。昔はこの葉っぱたちが、旅人に道を教えてくれたのよ。",
            "Whisperleaf Forest. The leaves here used to tell travellers the way.",
            "속삭임의 숲이야. 예전엔 이 나뭇잎들이 나그네에게 길을 알려 줬대.",
            "這裡是低語森林。從前這些樹葉會替旅人指路喔。"),
        narrate("耳をすませても、葉は「ええと……」と繰り返すばかりだった。",
                "You listen. All the leaves can say is “um”.",
                "귀를 기울여 보았지만, 나뭇잎들은 “음…” 하고 되풀이할 뿐이었다.",
                "你側耳傾聽，樹葉卻只是不停地說著「呃……」。"),
        say("sad", "言葉を忘れてる……。この森の本が、どこかで迷子になっているんだわ。",
            "They've forgotten their words. The forest's book must be lost in here somewhere.",
            "말을 잊어버렸어… 이 숲의 책이 어딘가에서 길을 잃은 거야.",
            "它們忘記怎麼說話了……這座森林的書一定迷失在某個地方。"),
        say("resolve", "迷子の本は噛みつくけど、怖がっているだけ。ひと太刀で頁を開いてあげて！",
            "Stray books bite, but only because they're frightened. One clean cut opens their pages. Let's go!",
            "길 잃은 책은 물지만, 겁이 나서 그래. 단칼에 책장을 열어 줘!",
            "迷路的書會咬人，但只是因為害怕。俐落地一劍替它們翻開書頁吧！", mark="!"),
    ), HELPER_CHOICE, floor=(1, 1))


def build_firefly_hollow():
    story(2030, script(
        "Story_FireflyHollow",
        music("tale"), scenery("hollow"), sound("chime"), enter("surprise"),
        say("surprise", "見て、ほたる！　……ううん、違う。これ、文字だわ。",
            "Look, fireflies! No, wait. Those are letters.",
            "봐, 반딧불이야! …아니, 잠깐. 이건 글자잖아.",
            "你看，螢火蟲！……不對，這些是文字。", mark="?"),
        narrate("光る文字がひとつ、彼女の指にとまった。続いて、もうひとつ。「た」「す」「け」「て」。",
                "One glowing letter lands on her finger, then another. H. E. L. P.",
                "빛나는 글자 하나가 그녀의 손끝에 앉았다. 이어서 또 하나. '도', '와', '줘'.",
                "一個發光的字停在她的指尖，接著又是一個。「救」、「救」、「我」。"),
        say("sad", "この字、知ってる。モスモーおじいさんの本よ。眠れない夜に、いつも読んでいたの。",
            "I know this handwriting. It's Old Mossmaw's book. I used to read it when I couldn't sleep.",
            "이 글씨 알아. 모스모 할아버지의 책이야. 잠 못 드는 밤마다 읽곤 했어.",
            "我認得這筆跡，是苔顎爺爺的書。以前睡不著的時候，我總是讀它。"),
        say("wink", "一文字残らず拾っていきましょう。句読点もね。あの人、読点にはうるさいの。",
            "We'll bring him back every letter. The commas too. He's very particular about commas.",
            "한 글자도 빠짐없이 주워 가자. 쉼표도. 할아버지는 쉼표에 까다롭거든.",
            "我們一個字不漏地帶回去吧。標點也要，他對逗號可講究了。", mark="music"),
    ), HELPER_CHOICE, floor=(1, 3))


def build_mossmaws_glade():
    story(2040, script(
        "Story_MossmawsGlade",
        music("tale"), scenery("glade"), enter(),
        say("calm", "モスモーおじいさん？　フォリアよ。あなたの文字を届けに来たの。",
            "Mossmaw? It's Folia. We've brought your letters back.",
            "모스모 할아버지? 폴리아예요. 할아버지 글자를 가져왔어요.",
            "苔顎爺爺？我是芙莉亞，我們把你的文字帶回來了。"),
        close_window(), music("danger"), sound("rumble"), shake(2),
        narrate("モスモー……？　そんな名は知らぬ。白い王は言った。忘れれば、もう痛くはないと。",
                "Mossmaw? I know no Mossmaw. The pale king promised that once I forgot, it would stop hurting.",
                "모스모…? 그런 이름은 모른다. 하얀 왕이 말했다. 잊으면 더는 아프지 않다고.",
                "苔顎……？沒聽過這名字。白色的王說，只要忘掉，就不會再痛了。", speaker=MOSSMAW),
        say("sad", "九百年ぶんの春を、全部？　痛い頁だって、あなたの物語なのに。",
            "Nine hundred springs, all gone? The pages that hurt are your story too.",
            "구백 번의 봄을 전부요? 아픈 장도 할아버지의 이야기인데.",
            "九百個春天，全都不要了嗎？那些會痛的書頁，也是你的故事啊。"),
        sound("blade"), fader("flash_once"),
        say("resolve", "剣を抜いて。あなたが頁を開いたら、私が最初から読んで聞かせるから！",
            "Draw your sword. You get him open, and I'll read to him from page one!",
            "검을 뽑아. 네가 책장을 열면, 내가 첫 장부터 읽어 드릴게!",
            "拔劍吧。你把書頁打開，我就從第一頁唸給他聽！", mark="!"),
    ), HELPER_CHOICE, floor=(1, 4))


def build_highland():
    story(2050, script(
        "Story_ShepherdsClimb",
        music("tale"), scenery("forest"),
        narrate("森を出るとき、千の葉がいっせいにささやいた。「北へ。それから、ありがとう」",
                "As you leave the forest, a thousand leaves whisper together: “North. And thank you.”",
                "숲을 나설 때, 천 개의 잎이 한목소리로 속삭였다. “북쪽으로. 그리고, 고마워.”",
                "離開森林時，千片樹葉齊聲低語：「往北走。還有，謝謝你們。」"),
        close_window(), scenery("highland"),
        heading(("風鳴りの高原", "Galecrest Highland", "바람울음 고원", "風鳴高原"), ("第二章", "Chapter Two", "제2장", "第二章")),
        enter("smile"),
        say("smile", "一冊返却！　モスモーおじいさん、読点がひとつ足りないって。もうすっかり元気ね。",
            "One book returned! Mossmaw says we missed a comma, so he's quite himself again.",
            "한 권 반납 완료! 할아버지가 쉼표 하나가 빠졌대. 완전히 기운을 차리셨네.",
            "歸還一本！苔顎爺爺說少了一個逗號，看來他完全恢復了。", mark="music"),
        say("sad", "……あのね。あの日、ザルケンに本を渡したのは私なの。白紙だと知っていたのに、何も言えなかった。",
            "I was the one who handed Zarken his book, you know. I saw it was blank, and I didn't know what to say.",
            "…있잖아. 그날 자르켄에게 책을 건넨 건 나야. 백지인 걸 알면서도 아무 말도 못 했어.",
            "……其實，那天把書交給札爾肯的人是我。我知道它是空白的，卻什麼也說不出口。"),
        say("resolve", "今なら言える。白紙は、これから書けるってことだって。伝えに行きましょう。",
            "Now I do. Blank only means there's still room to write. Let's go and tell him.",
            "이제는 말할 수 있어. 백지는 앞으로 쓸 수 있다는 뜻이라고. 전하러 가자.",
            "現在我知道了。空白，代表還能繼續寫下去。我們去告訴他吧。", mark="sparkle"),
    ), HELPER_CHOICE, floor=(2, 1))
