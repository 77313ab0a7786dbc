"""The words of the gift box and of the promotion code."""
from kit.texts import texts


def build_texts():
    texts(
        MESSAGE_NO_PRESENT=("プレゼントはありません。", "Your gift box is empty.", "선물이 없습니다.", "沒有禮物。"),
        MESSAGE_PRESENT_GET_GRIMOIRE=("魔導書を受け取りました。\n本棚に追加されました。", "You received a grimoire.\nIt is on your bookshelf.",
                                      "마도서를 받았습니다.\n책장에 추가되었습니다.", "已領取魔導書。\n已加入書架。"),
        MESSAGE_PRESENT_GET_CHOCOLATE=("クリスタルを%d個受け取りました。", "You received %d crystals.", "크리스탈 %d개를 받았습니다.",
                                       "已領取%d個水晶。"),
        MESSAGE_PRESENT_GET_MANA=("マナを%d受け取りました。", "You received %d mana.", "마나를 %d 받았습니다.", "已領取%d魔力。"),
        MESSAGE_PRESENT_GET_PAIR_GACHA_TICKET=("友情ポイントを%d受け取りました。", "You received %d friend points.",
                                               "우정 포인트를 %d 받았습니다.", "已領取%d友情點數。"),
        MESSAGE_PRESENT_GET_OTHER=("プレゼントを受け取りました。", "You received the gift.", "선물을 받았습니다.", "已領取禮物。"),
        MESSAGE_PRESENT_RECEIVE_LUMP=("プレゼントを%d件受け取りました。", "You received %d gifts.", "선물 %d개를 받았습니다.",
                                      "已領取%d份禮物。"),
        MESSAGE_INPUT_SERIAL_CODE=("シリアルコードを入力してください", "Enter your promotion code", "시리얼 코드를 입력하세요",
                                   "請輸入活動序號"),
        MESSAGE_INPUT_EN=("半角英数字16文字まで", "Up to 16 letters and digits", "영문과 숫자 16자까지", "最多16個英數字"),
        MESSAGE_SERIAL_NO=("シリアルコードが入力されていません。", "Please enter a code.", "시리얼 코드를 입력하지 않았습니다.",
                           "尚未輸入序號。"),
        MESSAGE_ONLY_EN=("半角英数字で入力してください。", "Use only the letters A to Z and digits.",
                         "영문과 숫자로 입력해 주세요.", "請以半形英數字輸入。"),
        MESSAGE_SERIAL_PRESENTGET=("特典をプレゼントボックスに送りました。", "Your reward is waiting in the gift box.",
                                   "특전을 선물함으로 보냈습니다.", "獎勵已送至禮物箱。"),
        MESSAGE_SERIAL_INVALID=("このシリアルコードは使えません。", "This code cannot be used.", "이 시리얼 코드는 사용할 수 없습니다.",
                                "此序號無法使用。"),
    )
