"""The hints that follow a battle. "¥n" breaks a line; a tip longer than the dialog's line is broken where it reads
well, so that no word is left alone."""
from kit.files import write_plist
from kit.texts import FILE_SUFFIXES, LANGUAGES, by_language, texts

TIPS = (
    ("火は木に、木は水に、¥n水は火に強い。¥n光と闇は互いが弱点。", "Red beats green, green beats blue¥nand blue beats red.¥nYellow and purple¥nbeat each other.",
     "빨강은 초록에, 초록은 파랑에,¥n파랑은 빨강에 강하다.¥n노랑과 보라는 서로가 약점이다.", "紅剋綠，綠剋藍，藍剋紅。¥n黃與紫互相剋制。"),
    ("ブロックを壊すと、¥n同じ色の魔導書が攻撃する。", "Break a block, and the grimoires¥nof its colour attack.",
     "블록을 부수면¥n같은 색 마도서가 공격한다.", "擊破方塊後，¥n同色的魔導書就會發動攻擊。"),
    ("ハートのブロックを斬ると¥nHPが回復する。", "Cut heart blocks to restore your party's HP.",
     "하트 블록을 베면 HP가 회복된다.", "斬開愛心方塊就能恢復HP。"),
    ("敵をタップすると、¥n狙う相手を決められる。", "Tap an enemy to make it your party's target.",
     "적을 터치하면¥n공격 대상을 정할 수 있다.", "點選敵人即可指定攻擊目標。"),
    ("工房が開くと、錬金釜が¥n遊んでいない間も素材を作ってくれる。", "Once the workshop opens, its kilns¥nkeep making materials while you are away.",
     "공방이 열리면 연금솥이¥n쉬는 동안에도 소재를 만든다.", "工房開放後，¥n鍊金釜在你不在時也會持續製作素材。"),
    ("魔導書を長押しすると、¥n詳しい能力を見られる。", "Hold your finger on a grimoire to see its details.",
     "마도서를 길게 누르면¥n자세한 능력을 볼 수 있다.", "長按魔導書即可查看詳細能力。"),
    ("お気に入りの魔導書は、¥n売却や強化の素材にならない。", "A favourite grimoire cannot be sold or used up by mistake.",
     "즐겨찾기한 마도서는¥n판매되거나 재료로 쓰이지 않는다.", "設為最愛的魔導書¥n不會被出售或當作素材。"),
    ("きれいに斬ると、数字のゲージがたまる。¥n数字が上がったらタップして、¥n特別なターンを使おう。",
     "Clean cuts fill the numbered gauge.¥nWhen its number rises, tap it¥nfor a special turn.",
     "깔끔하게 베면 숫자 게이지가 찬다.¥n숫자가 오르면 눌러서¥n특별한 턴을 쓰자.", "斬得乾淨俐落，數字量表就會累積。¥n數字上升時點一下，¥n就能發動特別回合。"),
    ("助っ人と戦うと¥nフレンドポイントがもらえる。¥n貯めてガチャを引こう。", "Helpers earn you friend points.¥nSave them up for a free draw.",
     "도우미와 싸우면 친구 포인트를 받는다.¥n모아서 뽑기를 해 보자.", "與幫手一起戰鬥可獲得好友點數。¥n存起來轉蛋吧。"),
)

LOSE_TIPS = (
    ("勝てないときは¥n魔導書を強化しよう。", "When a floor is too hard, power up your grimoires first.",
     "이길 수 없을 때는¥n마도서를 강화하자.", "打不贏的時候，先強化魔導書吧。"),
    ("敵の色に強いパーティで挑もう。", "Bring a party whose colours¥nbeat the enemy's.",
     "적의 색에 강한 파티로 도전하자.", "用剋制敵人顏色的隊伍來挑戰吧。"),
    ("敵の数字は攻撃までのターン数。¥n小さい敵から倒そう。", "An enemy's number counts the turns to its attack.¥nDefeat the lowest first.",
     "적의 숫자는 공격까지 남은 턴이다.¥n작은 적부터 쓰러뜨리자.", "敵人的數字是距離攻擊的回合數。¥n先打倒數字小的吧。"),
    ("素材を集めて剣を鍛えれば、¥nパーティ全体が強くなる。", "Forge your sword with materials to strengthen the whole party.",
     "소재를 모아 검을 단련하면¥n파티 전체가 강해진다.", "收集素材鍛造劍，¥n整支隊伍都會變強。"),
    ("スキルはボスまで¥n取っておくのも手だ。", "It can pay to save your skills¥nfor the boss.",
     "스킬은 보스전까지¥n아껴 두는 것도 방법이다.", "把技能留到頭目戰也是個好方法。"),
)


def build():
    texts(WORD_PETIT_INFO=("豆知識", "Did you know?", "토막 상식", "小知識"))
    for name, tips in (("Tips", TIPS), ("LoseTips", LOSE_TIPS)):
        for language in LANGUAGES:
            write_plist(f"{name}_{FILE_SUFFIXES[language]}.plist", [by_language(tip, name)[language] for tip in tips])
