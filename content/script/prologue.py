"""The prologue, which plays during the first download."""

from script.screenplay import *

ZARKEN = ("白紙の王ザルケン", "Zarken the Unwritten", "백지의 왕 자르켄", "白紙之王札爾肯")


def build():
    script(
        "Demo_Prologue",
        window_at("TOP"), music("tale"), scenery("library"),
        narrate("雲の上に、大図書館がありました。狐にも、川にも、雨の日にも、それぞれ一冊の本がありました。",
                "Above the clouds stood the Great Library. Every fox, every river, every rainy day had its own book there.",
                "구름 위에 대도서관이 있었습니다. 여우에게도, 강에게도, 비 오는 날에게도 저마다 한 권의 책이 있었습니다.",
                "雲層之上有一座大圖書館。每隻狐狸、每條河流、每個雨天，都有一本自己的書。"),
        narrate("ある日、ひとりの王が自分の本を読みに来ました。開いてみると、どの頁も真っ白でした。",
                "One day a king came to read his own. He opened it, and every page was blank.",
                "어느 날 한 왕이 자신의 책을 읽으러 왔습니다. 펼쳐 보니 모든 장이 새하얬습니다.",
                "有一天，一位國王前來閱讀自己的書。他翻開一看，每一頁都是空白的。"),
        scenery("throne"),
        narrate("余に物語がないのなら――誰にも持たせはせぬ。",
                "If I am to have no story, then neither shall anyone else.",
                "짐에게 이야기가 없다면, 그 누구도 갖지 못하리라.",
                "既然朕沒有故事，那誰也別想擁有。", speaker=ZARKEN),
        close_window(), sound("rumble"), shake(2), fader("fadeout_white_fast"), scenery("fall"), fader("fadein_white"),
        narrate("その夜、本は雪のように降りました。人はそれを「ザルケンフォール」と呼びます。",
                "That night, books fell like snow. People call it the Zarkenfall.",
                "그날 밤, 책이 눈처럼 내렸습니다. 사람들은 그것을 '자르켄폴'이라 부릅니다.",
                "那一夜，書本如雪般落下。人們稱之為「札爾肯之墜」。"),
        narrate("読む人を失った本は野生にかえり、書かれていたものたちは、自分が誰なのかを忘れはじめました。",
                "With nobody to read them the books ran wild, and the things they told of began to forget themselves.",
                "읽어 줄 이를 잃은 책들은 사나워졌고, 책 속의 존재들은 자신이 누구인지 잊어 갔습니다.",
                "失去讀者的書變得狂野，書中記載的萬物也漸漸忘了自己是誰。"),
        narrate("そして翌朝、最後にもうひとつ、落ちてきたものがありました。",
                "And the next morning, one last thing fell out of the sky.",
                "그리고 다음 날 아침, 마지막으로 하나가 더 떨어졌습니다.",
                "隔天早上，天空又掉下了最後一樣東西。"),
        close_window(), scenery("street"), sound("book"), shake(), enter("ouch"),
        say("ouch", "いたた……。干し草の荷車って、本で読むほど柔らかくないのね。",
            "Ow. Hay carts are not nearly as soft as the books make out.",
            "아야야… 건초 수레는 책에서 읽은 것만큼 푹신하지 않네.",
            "好痛……乾草車根本沒有書上寫的那麼軟嘛。", mark="sweat"),
        say("surprise", "あっ、あなた！　その剣、大図書館のペーパーナイフよ！　光ってる……あなたを選んだんだわ。",
            "You there! That sword is the Library's paper knife! And it's glowing. It has chosen you!",
            "앗, 거기 너! 그 검, 대도서관의 종이칼이야! 빛나고 있어… 널 선택한 거야.",
            "啊，你！那把劍是大圖書館的裁紙刀！它在發光……它選中你了。", mark="!"),
        say("smile", "私は司書のフォリア。延滞中の本が、ざっと全部あるの。手伝ってくれる？",
            "I'm Folia, the librarian. I have a few overdue books to collect. All of them, in fact. Will you help?",
            "난 사서 폴리아야. 연체된 책이 좀 있는데… 사실은 전부야. 도와줄래?",
            "我是圖書館員芙莉亞。有些逾期的書要收回來……其實是全部。你願意幫忙嗎？", mark="sparkle"),
        keep_music=True)
