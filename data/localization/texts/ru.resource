<?xml version="1.0" encoding="UTF-8"?>
<!-- Тексты на русском. Ids are read in lower case; "\n" in a text is a line break. -->
<resources>
	<resource name="ru" type="text">
		<section name="common">
			<text id="EXIT_TITLE" text="Выйти из игры?"/>
			<text id="EXIT_TEXT_0" text="Ваши успехи сохранены."/>
			<text id="EXIT_TEXT_1" text="Вы действительно хотите"/>
			<text id="EXIT_TEXT_2" text="выйти?"/>
			<text id="HIT_MOUSE_BUTTON_TO_CONTINUE" text="Щёлкните, чтобы продолжить"/>
			<text id="YES" text="Да"/>
			<text id="NO" text="Нет"/>
			<text id="OK" text="ОК"/>
			<text id="expert" text="Знаток"/>
			<text id="NO_MORE_MOVES" text="Ходов больше нет"/>
		</section>
		<section name="demo">
			<text id="DEMO_TITLE" text="Реликвии Зорватины"/>
			<text id="DEMO_NEXT" text="Дальше"/>
			<text id="DEMO_NEXT_HINT" text="Другое приветствие"/>
			<text id="DEMO_QUIT" text="Выход"/>
			<text id="DEMO_GREETING_0" text="Добро пожаловать, путник!"/>
			<text id="DEMO_GREETING_1" text="Соберите три реликвии в ряд."/>
			<text id="DEMO_GREETING_2" text="Ёжик съел жёлтую грушу."/>
			<text id="DEMO_PARAGRAPH" text="Старая экспедиция оставила свои реликвии на островах. Поменяйте местами две соседние реликвии, чтобы три одинаковые встали в ряд, и они лопнут; те, что выше, съедут вниз, а с края поля придут новые."/>
			<text id="DEMO_LINES" text="Первая строка\nВторая строка"/>
			<text id="DEMO_CYRILLIC" text="Привет, путник! Ёлки зелёные."/>
			<text id="DEMO_MENU_0" text="Игра"/>
			<text id="DEMO_MENU_1" text="Лавка"/>
			<text id="DEMO_MENU_2" text="Помощь"/>
			<text id="DEMO_STORY" text="Поменяйте две реликвии местами, чтобы собрать три. Каждый ряд приближает прилив к гавани."/>
		</section>
		<section name="stages">
			<text id="STAGE_01_TITLE" text="Высадка"/>
			<text id="STAGE_02_TITLE" text="Заводи прилива"/>
			<text id="STAGE_03_TITLE" text="Зелёные врата"/>
			<text id="STAGE_04_TITLE" text="Затонувший двор"/>
		</section>
		<section name="dialogs">
			<text id="DIALOG_ARRIVAL_0" text="Добро пожаловать на острова. Реликвии ждут тебя."/>
			<text id="DIALOG_ARRIVAL_1" text="Тогда не будем заставлять их ждать."/>
			<text id="DIALOG_ARRIVAL_2" text="Собери три одинаковых, и путь откроется."/>
			<text id="DIALOG_RUINS_0" text="Немногие заходят так далеко в джунгли."/>
			<text id="DIALOG_RUINS_1" text="Я ищу старую экспедицию."/>
			<text id="DIALOG_RUINS_2" text="Её реликвии лежат в руинах впереди. Ступай тихо."/>
			<text id="DIALOG_SHOP_0" text="Это моя лавка. Монеты с уровней покупают здесь товары."/>
			<text id="DIALOG_SHOP_1" text="А ячейки внизу?"/>
			<text id="DIALOG_SHOP_2" text="Положи туда тотемы, чтобы взять их в следующий уровень."/>
		</section>
		<section name="options">
			<text id="OPTIONS_TITLE" text="Настройки"/>
			<text id="OPTIONS_SOUND" text="Звуки"/>
			<text id="OPTIONS_MUSIC" text="Музыка"/>
			<text id="OPTIONS_RELAX" text="Спокойная игра"/>
			<text id="OPTIONS_FULL_SCREEN" text="Во весь экран"/>
			<text id="OPTIONS_DEFAULTS" text="Сбросить"/>
			<text id="OPTIONS_CANCEL" text="Отмена"/>
		</section>
		<section name="help">
			<text id="HELP_TITLE" text="Как играть"/>
			<text id="HELP_PAGE_1_0" text="Меняй местами две соседние реликвии,"/>
			<text id="HELP_PAGE_1_1" text="чтобы три одинаковых встали в ряд."/>
			<text id="HELP_PAGE_1_2" text="Камни не двигаются и не собираются."/>
			<text id="HELP_PAGE_2_0" text="Собирай ключи: они летят к кристаллу."/>
			<text id="HELP_PAGE_2_1" text="Собери все ключи, пока не вышло время."/>
			<text id="HELP_PAGE_2_2" text="За монеты в лавке покупают улучшения."/>
			<text id="HELP_PAGE_3_0" text="Каждый ряд наполняет флакон маны."/>
			<text id="HELP_PAGE_3_1" text="Полный флакон будит тотемы:"/>
			<text id="HELP_PAGE_3_2" text="нажми на тотем, чтобы вызвать чары."/>
			<text id="MINIGAME_BACK" text="Назад"/>
			<text id="MINIGAME_COMPLETE" text="Отлично!"/>
			<text id="minigame_0_help" text="Меняйте плитки местами щелчками; плитка на своём месте исчезает."/>
			<text id="minigame_1_help" text="Поворачивайте по три фишки кнопками, пока каждая не ляжет на свою точку."/>
			<text id="minigame_2_help" text="Запомните три картинки, затем щёлкните их номера на панели."/>
			<text id="DIALOG_B_MINIGAME_0_0" text="Старая мозаика рассыпалась. Сможешь её собрать?"/>
			<text id="DIALOG_MINIGAME_0_0" text="Каждая плитка снова на своём месте."/>
			<text id="DIALOG_B_MINIGAME_0_1" text="Попробую."/>
			<text id="DIALOG_MINIGAME_0_1" text="Путь впереди открыт."/>
		</section>
		<section name="panel">
			<text id="PANEL_MENU" text="Меню"/>
			<text id="GAME_MENU_TITLE" text="Пауза"/>
			<text id="GAME_MENU_BACK" text="Играть"/>
			<text id="GAME_MENU_HELP" text="Помощь"/>
			<text id="GAME_MENU_EXIT" text="В меню"/>
			<text id="good_combo" text="Хорошая цепочка x"/>
			<text id="excellent_combo" text="Отличная цепочка x"/>
			<text id="perfect_combo" text="Безупречная цепочка x"/>
			<text id="icon_bomb_popup" text="Бомба: взрывает реликвии вокруг клетки"/>
			<text id="icon_time_popup" text="Обмен: меняет местами любые две реликвии"/>
			<text id="icon_explosion_popup" text="Взрыв: очищает ряд и столбец"/>
			<text id="icon_shuffle_popup" text="Перемешка: мешает всё поле"/>
			<text id="icon_discard_popup" text="Сброс: забирает все реликвии одного цвета"/>
		</section>
		<section name="menus">
			<text id="MAIN_START" text="Играть"/>
			<text id="MAIN_PROFILE" text="Игроки"/>
			<text id="MAIN_OPTIONS" text="Настройки"/>
			<text id="MAIN_RECORDS" text="Рекорды"/>
			<text id="MAIN_HELP" text="Помощь"/>
			<text id="MAIN_EXIT" text="Выход"/>
			<text id="LOGO_STUDIO" text="Студия Брайтфен"/>
			<text id="LOGO_TITLE" text="Реликвии Зорватина"/>
			<text id="LOGO_PORTAL" text="При поддержке наших партнёров"/>
			<text id="MENU_CANCEL" text="Отмена"/>
			<text id="MENU_RETURN" text="Назад"/>
			<text id="NEW_PROFILE_TITLE" text="Новый игрок"/>
			<text id="RENAME_PROFILE_TITLE" text="Новое имя"/>
			<text id="ENTER_YOUR_NAME" text="Введите ваше имя:"/>
			<text id="profile_welcome" text="Здравствуйте,"/>
			<text id="profile_name_conflict_title" text="Имя занято"/>
			<text id="profile_name_conflict_text_0" text="Игрок с таким именем"/>
			<text id="profile_name_conflict_text_1" text="уже есть."/>
			<text id="profile_name_conflict_text_2" text="Выберите другое имя."/>
			<text id="DELETE_PROFILE_TITLE" text="Удалить игрока"/>
			<text id="DELETE_PROFILE_TEXT_0" text="Вы действительно хотите"/>
			<text id="DELETE_PROFILE_TEXT_1" text="удалить"/>
			<text id="DELETE_PROFILE_TEXT_3" text="?"/>
			<text id="PROFILE_LIST_TITLE" text="Игроки"/>
			<text id="PROFILE_NEW" text="Новый"/>
			<text id="PROFILE_RENAME" text="Имя"/>
			<text id="PROFILE_DELETE" text="Удалить"/>
			<text id="RECORDS_TITLE" text="Лучшие очки"/>
			<text id="HELP_MENU_TITLE" text="Как играть"/>
			<text id="HELP_MENU_LINE_0" text="Меняйте местами соседние реликвии мышью."/>
			<text id="HELP_MENU_LINE_1" text="Три и более в ряд исчезают."/>
			<text id="HELP_MENU_LINE_2" text="Очистите отмеченные клетки, чтобы пройти уровень."/>
			<text id="HELP_MENU_LINE_3" text="За монеты в лавке покупаются улучшения."/>
			<text id="HELP_MENU_LINE_4" text="Заклинания и тотемы помогут в трудную минуту."/>
			<text id="HELP_MENU_LINE_5" text="Escape открывает меню во время уровня."/>
		</section>
		<section name="flow">
			<text id="hint_0" text="Щёлкните светящуюся фишку, затем соседнюю, чтобы собрать ряд из трёх."/>
			<text id="hint_1" text="Собирайте фишки с ключами: ключи открывают уровень."/>
			<text id="hint_2" text="Время идёт: пройдите уровень, пока оно не кончилось."/>
			<text id="hint_3" text="Здесь считаются ваши очки и монеты."/>
			<text id="hint_4" text="Обмен должен дать ряд из трёх, иначе фишки вернутся."/>
			<text id="hint_5" text="Щёлкните заряженный тотем, чтобы применить его чары."/>
			<text id="hint_6" text="Чары не действуют на эту фишку: выберите другую."/>
			<text id="hint_7" text="Камни не двигаются: играйте вокруг них."/>
			<text id="hint_8" text="Замёрзшие фишки не двигаются: собирайте ряды рядом, чтобы разбить лёд."/>
			<text id="hint_9" text="Камни не двигаются и не собираются: играйте вокруг них."/>
			<text id="hint_10" text="Прочным фишкам нужно больше одного совпадения."/>
			<text id="hint_11" text="Чары обмена не двигают эту фишку: выберите другую."/>
			<text id="hint_12" text="Цепочки совпадений дают очки комбо."/>
			<text id="hint_13" text="Щёлкните тотем, чтобы применить заклинание."/>
			<text id="hint_14" text="Заклинание сброса убирает одну фишку."/>
			<text id="hint_15" text="Заклинание взрыва очищает область."/>
			<text id="hint_16" text="Заклинание бомбы создаёт фишку-бомбу."/>
			<text id="hint_17" text="За медали дают монеты для лавки."/>
			<text id="hint_19" text="Ваши трофеи на этой закладке карты."/>
			<text id="hint_20" text="Этот тотем заряжен: щёлкните его."/>
			<text id="hint_21" text="Товары из лавки помогают на уровнях."/>
			<text id="hint_22" text="Выберите до трёх тотемов на следующий уровень."/>
			<text id="minigame_3_help" text="Сдвигайте доски, пока красная не выйдет."/>
			<text id="minigame_4_help" text="Перетащите куски на их места."/>
			<text id="CLICK_HERE" text="Щёлкните здесь"/>
			<text id="PLAY" text="Играть"/>
			<text id="BACK" text="Назад"/>
			<text id="COMICS_0_0" text="Корабль подходит к берегу."/>
			<text id="COMICS_0_1" text="Путешествие начинается."/>
			<text id="COMICS_7_0" text="Последние врата открываются."/>
			<text id="COMICS_7_1" text="Наконец дома."/>
			<text id="CREDITS" text="Спасибо за игру"/>
		</section>
		<section name="shop">
			<text id="buy_button" text="Купить"/>
			<text id="upgrade_button" text="Улучшить"/>
			<text id="shop_back" text="Карта"/>
			<text id="shop_play" text="Играть"/>
			<text id="totem_delete_popup" text="Убрать из ячейки"/>
			<text id="hint_18_title" text="Пустая ячейка"/>
			<text id="hint_18" text="Купленный тотем ещё помещается в ячейку. Всё равно начать уровень?"/>
			<text id="crystals_popup" text="Кристаллы"/>
			<text id="scroll_popup" text="Свиток"/>
			<text id="coins_popup" text="Монеты"/>
			<text id="mana_popup" text="Мана"/>
			<text id="clock_popup" text="Часы"/>
			<text id="linear_explosion_popup" text="Взрыв линии"/>
			<text id="point_explosion_popup" text="Взрыв"/>
			<text id="color_discard_popup" text="Смена цвета"/>
			<text id="totem_time_popup" text="Тотем времени"/>
			<text id="totem_shuffle_popup" text="Тотем перемешивания"/>
			<text id="totem_discard_popup" text="Тотем сброса"/>
			<text id="totem_explosion_popup" text="Тотем огня"/>
			<text id="totem_bomb_popup" text="Тотем бомбы"/>
		</section>
		<section name="shop_help">
			<text id="crystals_title" text="Кристаллы"/>
			<text id="crystals" text="На поле приходит больше кристаллов."/>
			<text id="scroll_title" text="Свиток"/>
			<text id="scroll" text="Открывает ячейки для тотемов и усилений."/>
			<text id="coins_title" text="Монеты"/>
			<text id="coins" text="Ряды приносят больше монет."/>
			<text id="mana_title" text="Мана"/>
			<text id="mana" text="Фляга наполняется быстрее."/>
			<text id="clock_title" text="Часы"/>
			<text id="clock" text="Каждый уровень даёт больше времени."/>
			<text id="linear_explosion_title" text="Взрыв линии"/>
			<text id="linear_explosion" text="Ряд из пяти очищает целую линию."/>
			<text id="point_explosion_title" text="Взрыв"/>
			<text id="point_explosion" text="Ряд из четырёх очищает клетки вокруг."/>
			<text id="color_discard_title" text="Смена цвета"/>
			<text id="color_discard" text="Убирает все реликвии одного цвета."/>
			<text id="totem_time_title" text="Тотем времени"/>
			<text id="totem_time" text="Меняет местами любые две реликвии."/>
			<text id="totem_shuffle_title" text="Тотем перемешивания"/>
			<text id="totem_shuffle" text="Перемешивает всё поле."/>
			<text id="totem_discard_title" text="Тотем сброса"/>
			<text id="totem_discard" text="Убирает одну реликвию."/>
			<text id="totem_explosion_title" text="Тотем огня"/>
			<text id="totem_explosion" text="Взрывает клетки вокруг реликвии."/>
			<text id="totem_bomb_title" text="Тотем бомбы"/>
			<text id="totem_bomb" text="Превращает реликвию в бомбу."/>
		</section>
		<section name="trophy_room">
			<text id="TROPHY_ROOM_TITLE" text="Зал трофеев"/>
			<text id="TROPHY_ROOM_BACK" text="Назад"/>
			<text id="NEWSPAPER_CLOSE" text="Закрыть"/>
			<text id="newspaper_date_0" text="3 мая"/>
			<text id="NEWSPAPER_0_TITLE" text="Экспедиция прибыла"/>
			<text id="NEWSPAPER_0_LINE_0" text="Маленький самолёт доставил путешественников на острова."/>
			<text id="NEWSPAPER_0_LINE_1" text="Первые реликвии найдены у посадочной полосы."/>
			<text id="NEWSPAPER_0_LINE_2" text="Местные жители говорят, что дальше их больше."/>
			<text id="newspaper_date_1" text="17 мая"/>
			<text id="NEWSPAPER_1_TITLE" text="Работы на плотине"/>
			<text id="NEWSPAPER_1_LINE_0" text="Старая плотина снова держит реку."/>
			<text id="NEWSPAPER_1_LINE_1" text="В её стенах нашли реликвии."/>
			<text id="NEWSPAPER_1_LINE_2" text="Инженеры гадают, кто её построил."/>
			<text id="newspaper_date_2" text="2 июня"/>
			<text id="NEWSPAPER_2_TITLE" text="Великое дерево"/>
			<text id="NEWSPAPER_2_LINE_0" text="В джунглях стоит дерево старше любой карты."/>
			<text id="NEWSPAPER_2_LINE_1" text="Его корни скрывают резные камни."/>
			<text id="NEWSPAPER_2_LINE_2" text="Путешественники идут дальше."/>
			<text id="newspaper_date_3" text="21 июня"/>
			<text id="NEWSPAPER_3_TITLE" text="Врата открыты"/>
			<text id="NEWSPAPER_3_LINE_0" text="Каменные врата закрывают единственный перевал."/>
			<text id="NEWSPAPER_3_LINE_1" text="Их замок откликается на реликвии."/>
			<text id="NEWSPAPER_3_LINE_2" text="Путь к храму свободен."/>
			<text id="newspaper_date_4" text="8 июля"/>
			<text id="NEWSPAPER_4_TITLE" text="Храм в облаках"/>
			<text id="NEWSPAPER_4_LINE_0" text="Храм стоит на самой высокой вершине."/>
			<text id="NEWSPAPER_4_LINE_1" text="Его залы полны реликвий."/>
			<text id="NEWSPAPER_4_LINE_2" text="Каждый зал труднее прежнего."/>
			<text id="newspaper_date_5" text="30 июля"/>
			<text id="NEWSPAPER_5_TITLE" text="В самом центре"/>
			<text id="NEWSPAPER_5_LINE_0" text="Последняя тайна островов ждёт в центре."/>
			<text id="NEWSPAPER_5_LINE_1" text="Дойдут только лучшие."/>
			<text id="NEWSPAPER_5_LINE_2" text="Весь мир читает новости."/>
		</section>
		<section name="trophy_help">
			<text id="inactive_0_title" text="Чистое мастерство: Ещё не получен"/>
			<text id="inactive_0" text="Пройдите уровни без заклинаний."/>
			<text id="inactive_1_title" text="Путешественник: Ещё не получен"/>
			<text id="inactive_1" text="Проходите уровень за уровнем."/>
			<text id="inactive_2_title" text="Мастер цепочек: Ещё не получен"/>
			<text id="inactive_2" text="Собирайте длинные цепочки."/>
			<text id="inactive_3_title" text="Охотник за очками: Ещё не получен"/>
			<text id="inactive_3" text="Набирайте всё больше очков."/>
			<text id="inactive_4_title" text="Рекордсмен: Ещё не получен"/>
			<text id="inactive_4" text="Ставьте рекорды на этапах."/>
			<text id="inactive_5_title" text="Счастливая рука: Ещё не получен"/>
			<text id="inactive_5" text="Побеждайте в последние секунды."/>
			<text id="inactive_6_title" text="Победитель: Ещё не получен"/>
			<text id="inactive_6" text="Выиграйте много игр."/>
			<text id="inactive_7_title" text="Казначей: Ещё не получен"/>
			<text id="inactive_7" text="Собирайте монеты на поле."/>
			<text id="inactive_8_title" text="Перфекционист: Ещё не получен"/>
			<text id="inactive_8" text="Пройдите каждый этап с медалью."/>
			<text id="inactive_9_title" text="Хранитель маны: Ещё не получен"/>
			<text id="inactive_9" text="Наполняйте флакон маны снова и снова."/>
			<text id="bronze_0_title" text="Чистое мастерство: Бронза"/>
			<text id="bronze_0" text="Пройдите уровни без заклинаний."/>
			<text id="bronze_1_title" text="Путешественник: Бронза"/>
			<text id="bronze_1" text="Проходите уровень за уровнем."/>
			<text id="bronze_2_title" text="Мастер цепочек: Бронза"/>
			<text id="bronze_2" text="Собирайте длинные цепочки."/>
			<text id="bronze_3_title" text="Охотник за очками: Бронза"/>
			<text id="bronze_3" text="Набирайте всё больше очков."/>
			<text id="bronze_4_title" text="Рекордсмен: Бронза"/>
			<text id="bronze_4" text="Ставьте рекорды на этапах."/>
			<text id="bronze_5_title" text="Счастливая рука: Бронза"/>
			<text id="bronze_5" text="Побеждайте в последние секунды."/>
			<text id="bronze_6_title" text="Победитель: Бронза"/>
			<text id="bronze_6" text="Выиграйте много игр."/>
			<text id="bronze_7_title" text="Казначей: Бронза"/>
			<text id="bronze_7" text="Собирайте монеты на поле."/>
			<text id="bronze_8_title" text="Перфекционист: Бронза"/>
			<text id="bronze_8" text="Пройдите каждый этап с медалью."/>
			<text id="bronze_9_title" text="Хранитель маны: Бронза"/>
			<text id="bronze_9" text="Наполняйте флакон маны снова и снова."/>
			<text id="silver_0_title" text="Чистое мастерство: Серебро"/>
			<text id="silver_0" text="Пройдите уровни без заклинаний."/>
			<text id="silver_1_title" text="Путешественник: Серебро"/>
			<text id="silver_1" text="Проходите уровень за уровнем."/>
			<text id="silver_2_title" text="Мастер цепочек: Серебро"/>
			<text id="silver_2" text="Собирайте длинные цепочки."/>
			<text id="silver_3_title" text="Охотник за очками: Серебро"/>
			<text id="silver_3" text="Набирайте всё больше очков."/>
			<text id="silver_4_title" text="Рекордсмен: Серебро"/>
			<text id="silver_4" text="Ставьте рекорды на этапах."/>
			<text id="silver_5_title" text="Счастливая рука: Серебро"/>
			<text id="silver_5" text="Побеждайте в последние секунды."/>
			<text id="silver_6_title" text="Победитель: Серебро"/>
			<text id="silver_6" text="Выиграйте много игр."/>
			<text id="silver_7_title" text="Казначей: Серебро"/>
			<text id="silver_7" text="Собирайте монеты на поле."/>
			<text id="silver_8_title" text="Перфекционист: Серебро"/>
			<text id="silver_8" text="Пройдите каждый этап с медалью."/>
			<text id="silver_9_title" text="Хранитель маны: Серебро"/>
			<text id="silver_9" text="Наполняйте флакон маны снова и снова."/>
			<text id="gold_0_title" text="Чистое мастерство: Золото"/>
			<text id="gold_0" text="Пройдите уровни без заклинаний."/>
			<text id="gold_1_title" text="Путешественник: Золото"/>
			<text id="gold_1" text="Проходите уровень за уровнем."/>
			<text id="gold_2_title" text="Мастер цепочек: Золото"/>
			<text id="gold_2" text="Собирайте длинные цепочки."/>
			<text id="gold_3_title" text="Охотник за очками: Золото"/>
			<text id="gold_3" text="Набирайте всё больше очков."/>
			<text id="gold_4_title" text="Рекордсмен: Золото"/>
			<text id="gold_4" text="Ставьте рекорды на этапах."/>
			<text id="gold_5_title" text="Счастливая рука: Золото"/>
			<text id="gold_5" text="Побеждайте в последние секунды."/>
			<text id="gold_6_title" text="Победитель: Золото"/>
			<text id="gold_6" text="Выиграйте много игр."/>
			<text id="gold_7_title" text="Казначей: Золото"/>
			<text id="gold_7" text="Собирайте монеты на поле."/>
			<text id="gold_8_title" text="Перфекционист: Золото"/>
			<text id="gold_8" text="Пройдите каждый этап с медалью."/>
			<text id="gold_9_title" text="Хранитель маны: Золото"/>
			<text id="gold_9" text="Наполняйте флакон маны снова и снова."/>
		</section>
		<section name="trophies">
			<text id="bronze_0_title" text="Новый трофей: Чистое мастерство (Бронза)"/>
			<text id="bronze_0" text="Пройдите уровни без заклинаний."/>
			<text id="bronze_1_title" text="Новый трофей: Путешественник (Бронза)"/>
			<text id="bronze_1" text="Проходите уровень за уровнем."/>
			<text id="bronze_2_title" text="Новый трофей: Мастер цепочек (Бронза)"/>
			<text id="bronze_2" text="Собирайте длинные цепочки."/>
			<text id="bronze_3_title" text="Новый трофей: Охотник за очками (Бронза)"/>
			<text id="bronze_3" text="Набирайте всё больше очков."/>
			<text id="bronze_4_title" text="Новый трофей: Рекордсмен (Бронза)"/>
			<text id="bronze_4" text="Ставьте рекорды на этапах."/>
			<text id="bronze_5_title" text="Новый трофей: Счастливая рука (Бронза)"/>
			<text id="bronze_5" text="Побеждайте в последние секунды."/>
			<text id="bronze_6_title" text="Новый трофей: Победитель (Бронза)"/>
			<text id="bronze_6" text="Выиграйте много игр."/>
			<text id="bronze_7_title" text="Новый трофей: Казначей (Бронза)"/>
			<text id="bronze_7" text="Собирайте монеты на поле."/>
			<text id="bronze_8_title" text="Новый трофей: Перфекционист (Бронза)"/>
			<text id="bronze_8" text="Пройдите каждый этап с медалью."/>
			<text id="bronze_9_title" text="Новый трофей: Хранитель маны (Бронза)"/>
			<text id="bronze_9" text="Наполняйте флакон маны снова и снова."/>
			<text id="silver_0_title" text="Новый трофей: Чистое мастерство (Серебро)"/>
			<text id="silver_0" text="Пройдите уровни без заклинаний."/>
			<text id="silver_1_title" text="Новый трофей: Путешественник (Серебро)"/>
			<text id="silver_1" text="Проходите уровень за уровнем."/>
			<text id="silver_2_title" text="Новый трофей: Мастер цепочек (Серебро)"/>
			<text id="silver_2" text="Собирайте длинные цепочки."/>
			<text id="silver_3_title" text="Новый трофей: Охотник за очками (Серебро)"/>
			<text id="silver_3" text="Набирайте всё больше очков."/>
			<text id="silver_4_title" text="Новый трофей: Рекордсмен (Серебро)"/>
			<text id="silver_4" text="Ставьте рекорды на этапах."/>
			<text id="silver_5_title" text="Новый трофей: Счастливая рука (Серебро)"/>
			<text id="silver_5" text="Побеждайте в последние секунды."/>
			<text id="silver_6_title" text="Новый трофей: Победитель (Серебро)"/>
			<text id="silver_6" text="Выиграйте много игр."/>
			<text id="silver_7_title" text="Новый трофей: Казначей (Серебро)"/>
			<text id="silver_7" text="Собирайте монеты на поле."/>
			<text id="silver_8_title" text="Новый трофей: Перфекционист (Серебро)"/>
			<text id="silver_8" text="Пройдите каждый этап с медалью."/>
			<text id="silver_9_title" text="Новый трофей: Хранитель маны (Серебро)"/>
			<text id="silver_9" text="Наполняйте флакон маны снова и снова."/>
			<text id="gold_0_title" text="Новый трофей: Чистое мастерство (Золото)"/>
			<text id="gold_0" text="Пройдите уровни без заклинаний."/>
			<text id="gold_1_title" text="Новый трофей: Путешественник (Золото)"/>
			<text id="gold_1" text="Проходите уровень за уровнем."/>
			<text id="gold_2_title" text="Новый трофей: Мастер цепочек (Золото)"/>
			<text id="gold_2" text="Собирайте длинные цепочки."/>
			<text id="gold_3_title" text="Новый трофей: Охотник за очками (Золото)"/>
			<text id="gold_3" text="Набирайте всё больше очков."/>
			<text id="gold_4_title" text="Новый трофей: Рекордсмен (Золото)"/>
			<text id="gold_4" text="Ставьте рекорды на этапах."/>
			<text id="gold_5_title" text="Новый трофей: Счастливая рука (Золото)"/>
			<text id="gold_5" text="Побеждайте в последние секунды."/>
			<text id="gold_6_title" text="Новый трофей: Победитель (Золото)"/>
			<text id="gold_6" text="Выиграйте много игр."/>
			<text id="gold_7_title" text="Новый трофей: Казначей (Золото)"/>
			<text id="gold_7" text="Собирайте монеты на поле."/>
			<text id="gold_8_title" text="Новый трофей: Перфекционист (Золото)"/>
			<text id="gold_8" text="Пройдите каждый этап с медалью."/>
			<text id="gold_9_title" text="Новый трофей: Хранитель маны (Золото)"/>
			<text id="gold_9" text="Наполняйте флакон маны снова и снова."/>
		</section>
		<section name="results">
			<text id="RESULTS_TITLE" text="Уровень пройден"/>
			<text id="RESULTS_SCORE" text="Очки"/>
			<text id="RESULTS_TIME_BONUS" text="Бонус за время"/>
			<text id="RESULTS_MANA_BONUS" text="Бонус за ману"/>
			<text id="RESULTS_BEST_SCORE" text="Лучший счёт"/>
			<text id="RESULTS_BEST_TIME" text="Лучшее время"/>
			<text id="RESULTS_COINS" text="Монеты"/>
			<text id="RESULTS_BACK" text="Дальше"/>
			<text id="gold_bonus" text="Золотая медаль! Бонусные монеты ваши."/>
			<text id="silver_bonus" text="Серебряная медаль! Бонусные монеты ваши."/>
			<text id="bronze_bonus" text="Бронзовая медаль! Бонусные монеты ваши."/>
			<text id="no_bonus" text="В этот раз новой медали нет."/>
		</section>
		<section name="dialogues">
			<text id="DIALOG_LAGOON_0" text="Лагуна хранит свои реликвии под водой."/>
			<text id="DIALOG_LAGOON_1" text="Тогда я дождусь отлива."/>
			<text id="DIALOG_LAGOON_2" text="Прилив слушает тех, кто собирает камни."/>
			<text id="DIALOG_VOLCANO_0" text="Ни один чужак не поднялся на нашу гору и не вернулся."/>
			<text id="DIALOG_VOLCANO_1" text="Я пришёл не брать, а найти."/>
			<text id="DIALOG_VOLCANO_2" text="Тогда покажи нам. Огонь тебя рассудит."/>
			<text id="DIALOG_TEMPLE_0" text="Здесь экспедиция остановилась."/>
			<text id="DIALOG_TEMPLE_1" text="Храм откроется тому, кто несёт все тотемы."/>
			<text id="DIALOG_TEMPLE_2" text="Я несу их все."/>
			<text id="DIALOG_TEMPLE_3" text="Тогда входи. Я слишком стар для последних ступеней."/>
			<text id="DIALOG_SUMMIT_0" text="С вершины видны все острова, что мы прошли."/>
			<text id="DIALOG_SUMMIT_1" text="Последняя реликвия лежит здесь. Мой народ охранял её достаточно."/>
			<text id="DIALOG_SUMMIT_2" text="Я сберегу её."/>
			<text id="DIALOG_66_0" text="Все реликвии найдены. На островах снова тихо."/>
			<text id="DIALOG_66_1" text="Ты заслужил место у нашего огня, чужеземец."/>
			<text id="DIALOG_66_2" text="Тогда я больше не чужой."/>
			<text id="DIALOG_66_3" text="Пойдём. Лодка ждёт, чтобы отвезти нас домой."/>
		</section>
		<section name="main_menu">
			<text id="new_record_title" text="Новый рекорд!"/>
			<text id="new_record_text" text="Ваш результат среди лучших. Загляните в таблицу рекордов."/>
			<text id="OPTIONS_HELP" text="Помощь"/>
		</section>
		<section name="play_screen">
			<text id="LEVEL_COMPLETE" text="Уровень пройден!"/>
			<text id="TIME_IS_UP" text="Время вышло!"/>
		</section>
		<section name="minigame_dialogs">
			<text id="DIALOG_B_MINIGAME_1_0" text="Девять камней сошли со своих точек. Вернёшь их?"/>
			<text id="DIALOG_B_MINIGAME_1_1" text="Посмотрим на узор."/>
			<text id="DIALOG_MINIGAME_1_0" text="Каждый камень сияет на своей точке."/>
			<text id="DIALOG_MINIGAME_1_1" text="Тогда вперёд."/>
			<text id="DIALOG_B_MINIGAME_2_0" text="Картинки быстро прячутся. Смотри внимательно!"/>
			<text id="DIALOG_B_MINIGAME_2_1" text="Я их запомню."/>
			<text id="DIALOG_MINIGAME_2_0" text="Ты запомнил их все."/>
			<text id="DIALOG_MINIGAME_2_1" text="Память не подвела."/>
			<text id="DIALOG_B_MINIGAME_3_0" text="Ворота заперты задвижками."/>
			<text id="DIALOG_B_MINIGAME_3_1" text="Я их раздвину."/>
			<text id="DIALOG_MINIGAME_3_0" text="Замок открыт."/>
			<text id="DIALOG_MINIGAME_3_1" text="Проходим в ворота."/>
			<text id="DIALOG_B_MINIGAME_4_0" text="Старая карта разорвана на куски."/>
			<text id="DIALOG_B_MINIGAME_4_1" text="Я её соберу."/>
			<text id="DIALOG_MINIGAME_4_0" text="Карта снова целая."/>
			<text id="DIALOG_MINIGAME_4_1" text="Теперь мы знаем путь."/>
		</section>
		<section name="stage_map">
			<text id="STAGE_MAP_GOLD" text="Золото"/>
			<text id="STAGE_MAP_SILVER" text="Серебро"/>
			<text id="STAGE_MAP_BRONZE" text="Бронза"/>
			<text id="STAGE_MAP_NEWSPAPER" text="Газета"/>
			<text id="STAGE_MAP_TROPHIES" text="Трофеи"/>
			<text id="STAGE_MAP_SKIP" text="Пропустить"/>
			<text id="STAGE_01_date" text="1 мая"/>
			<text id="STAGE_01_desc" text="Берег: тропа. Разбиваем лагерь и снова изучаем старую карту."/>
			<text id="STAGE_02_date" text="3 мая"/>
			<text id="STAGE_02_desc" text="Берег: ступени. Проводник находит свежие следы: кто-то прошёл здесь до нас."/>
			<text id="STAGE_03_date" text="5 мая"/>
			<text id="STAGE_03_desc" text="Берег: переправа. Весь день дождь; камни сверкают, когда расходятся тучи."/>
			<text id="STAGE_04_date" text="7 мая"/>
			<text id="STAGE_04_desc" text="Берег: лощина. Мы находим резную плитку с тем же знаком, что и на карте."/>
			<text id="STAGE_05_TITLE" text="Плотина: тропа"/>
			<text id="STAGE_05_date" text="10 мая"/>
			<text id="STAGE_05_desc" text="Плотина: тропа. Долгий подъём; ключи всё тяжелее в моём рюкзаке."/>
			<text id="STAGE_06_TITLE" text="Плотина: ступени"/>
			<text id="STAGE_06_date" text="12 мая"/>
			<text id="STAGE_06_desc" text="Плотина: ступени. Местные жители рассказывают о ночных огнях."/>
			<text id="STAGE_07_TITLE" text="Плотина: переправа"/>
			<text id="STAGE_07_date" text="14 мая"/>
			<text id="STAGE_07_desc" text="Плотина: переправа. Разбиваем лагерь и снова изучаем старую карту."/>
			<text id="STAGE_08_TITLE" text="Плотина: лощина"/>
			<text id="STAGE_08_date" text="16 мая"/>
			<text id="STAGE_08_desc" text="Плотина: лощина. Проводник находит свежие следы: кто-то прошёл здесь до нас."/>
			<text id="STAGE_09_TITLE" text="Плотина: гребень"/>
			<text id="STAGE_09_date" text="18 мая"/>
			<text id="STAGE_09_desc" text="Плотина: гребень. Весь день дождь; камни сверкают, когда расходятся тучи."/>
			<text id="STAGE_10_TITLE" text="Плотина: родник"/>
			<text id="STAGE_10_date" text="20 мая"/>
			<text id="STAGE_10_desc" text="Плотина: родник. Мы находим резную плитку с тем же знаком, что и на карте."/>
			<text id="STAGE_11_TITLE" text="Великое древо: тропа"/>
			<text id="STAGE_11_date" text="23 мая"/>
			<text id="STAGE_11_desc" text="Великое древо: тропа. Долгий подъём; ключи всё тяжелее в моём рюкзаке."/>
			<text id="STAGE_12_TITLE" text="Великое древо: ступени"/>
			<text id="STAGE_12_date" text="25 мая"/>
			<text id="STAGE_12_desc" text="Великое древо: ступени. Местные жители рассказывают о ночных огнях."/>
			<text id="STAGE_13_TITLE" text="Великое древо: переправа"/>
			<text id="STAGE_13_date" text="27 мая"/>
			<text id="STAGE_13_desc" text="Великое древо: переправа. Разбиваем лагерь и снова изучаем старую карту."/>
			<text id="STAGE_14_TITLE" text="Великое древо: лощина"/>
			<text id="STAGE_14_date" text="29 мая"/>
			<text id="STAGE_14_desc" text="Великое древо: лощина. Проводник находит свежие следы: кто-то прошёл здесь до нас."/>
			<text id="STAGE_15_TITLE" text="Великое древо: гребень"/>
			<text id="STAGE_15_date" text="31 мая"/>
			<text id="STAGE_15_desc" text="Великое древо: гребень. Весь день дождь; камни сверкают, когда расходятся тучи."/>
			<text id="STAGE_16_TITLE" text="Великое древо: родник"/>
			<text id="STAGE_16_date" text="2 июня"/>
			<text id="STAGE_16_desc" text="Великое древо: родник. Мы находим резную плитку с тем же знаком, что и на карте."/>
			<text id="STAGE_17_TITLE" text="Великое древо: лестница"/>
			<text id="STAGE_17_date" text="4 июня"/>
			<text id="STAGE_17_desc" text="Великое древо: лестница. Долгий подъём; ключи всё тяжелее в моём рюкзаке."/>
			<text id="STAGE_18_TITLE" text="Великое древо: пруд"/>
			<text id="STAGE_18_date" text="6 июня"/>
			<text id="STAGE_18_desc" text="Великое древо: пруд. Местные жители рассказывают о ночных огнях."/>
			<text id="STAGE_19_TITLE" text="Великое древо: двор"/>
			<text id="STAGE_19_date" text="8 июня"/>
			<text id="STAGE_19_desc" text="Великое древо: двор. Разбиваем лагерь и снова изучаем старую карту."/>
			<text id="STAGE_20_TITLE" text="Каменные врата: тропа"/>
			<text id="STAGE_20_date" text="11 июня"/>
			<text id="STAGE_20_desc" text="Каменные врата: тропа. Проводник находит свежие следы: кто-то прошёл здесь до нас."/>
			<text id="STAGE_21_TITLE" text="Каменные врата: ступени"/>
			<text id="STAGE_21_date" text="13 июня"/>
			<text id="STAGE_21_desc" text="Каменные врата: ступени. Весь день дождь; камни сверкают, когда расходятся тучи."/>
			<text id="STAGE_22_TITLE" text="Каменные врата: переправа"/>
			<text id="STAGE_22_date" text="15 июня"/>
			<text id="STAGE_22_desc" text="Каменные врата: переправа. Мы находим резную плитку с тем же знаком, что и на карте."/>
			<text id="STAGE_23_TITLE" text="Каменные врата: лощина"/>
			<text id="STAGE_23_date" text="17 июня"/>
			<text id="STAGE_23_desc" text="Каменные врата: лощина. Долгий подъём; ключи всё тяжелее в моём рюкзаке."/>
			<text id="STAGE_24_TITLE" text="Каменные врата: гребень"/>
			<text id="STAGE_24_date" text="19 июня"/>
			<text id="STAGE_24_desc" text="Каменные врата: гребень. Местные жители рассказывают о ночных огнях."/>
			<text id="STAGE_25_TITLE" text="Каменные врата: родник"/>
			<text id="STAGE_25_date" text="21 июня"/>
			<text id="STAGE_25_desc" text="Каменные врата: родник. Разбиваем лагерь и снова изучаем старую карту."/>
			<text id="STAGE_26_TITLE" text="Каменные врата: лестница"/>
			<text id="STAGE_26_date" text="23 июня"/>
			<text id="STAGE_26_desc" text="Каменные врата: лестница. Проводник находит свежие следы: кто-то прошёл здесь до нас."/>
			<text id="STAGE_27_TITLE" text="Каменные врата: пруд"/>
			<text id="STAGE_27_date" text="25 июня"/>
			<text id="STAGE_27_desc" text="Каменные врата: пруд. Весь день дождь; камни сверкают, когда расходятся тучи."/>
			<text id="STAGE_28_TITLE" text="Каменные врата: двор"/>
			<text id="STAGE_28_date" text="27 июня"/>
			<text id="STAGE_28_desc" text="Каменные врата: двор. Мы находим резную плитку с тем же знаком, что и на карте."/>
			<text id="STAGE_29_TITLE" text="Храм: тропа"/>
			<text id="STAGE_29_date" text="30 июня"/>
			<text id="STAGE_29_desc" text="Храм: тропа. Долгий подъём; ключи всё тяжелее в моём рюкзаке."/>
			<text id="STAGE_30_TITLE" text="Храм: ступени"/>
			<text id="STAGE_30_date" text="2 июля"/>
			<text id="STAGE_30_desc" text="Храм: ступени. Местные жители рассказывают о ночных огнях."/>
			<text id="STAGE_31_TITLE" text="Храм: переправа"/>
			<text id="STAGE_31_date" text="4 июля"/>
			<text id="STAGE_31_desc" text="Храм: переправа. Разбиваем лагерь и снова изучаем старую карту."/>
			<text id="STAGE_32_TITLE" text="Храм: лощина"/>
			<text id="STAGE_32_date" text="6 июля"/>
			<text id="STAGE_32_desc" text="Храм: лощина. Проводник находит свежие следы: кто-то прошёл здесь до нас."/>
			<text id="STAGE_33_TITLE" text="Храм: гребень"/>
			<text id="STAGE_33_date" text="8 июля"/>
			<text id="STAGE_33_desc" text="Храм: гребень. Весь день дождь; камни сверкают, когда расходятся тучи."/>
			<text id="STAGE_34_TITLE" text="Храм: родник"/>
			<text id="STAGE_34_date" text="10 июля"/>
			<text id="STAGE_34_desc" text="Храм: родник. Мы находим резную плитку с тем же знаком, что и на карте."/>
			<text id="STAGE_35_TITLE" text="Храм: лестница"/>
			<text id="STAGE_35_date" text="12 июля"/>
			<text id="STAGE_35_desc" text="Храм: лестница. Долгий подъём; ключи всё тяжелее в моём рюкзаке."/>
			<text id="STAGE_36_TITLE" text="Храм: пруд"/>
			<text id="STAGE_36_date" text="14 июля"/>
			<text id="STAGE_36_desc" text="Храм: пруд. Местные жители рассказывают о ночных огнях."/>
			<text id="STAGE_37_TITLE" text="Храм: двор"/>
			<text id="STAGE_37_date" text="16 июля"/>
			<text id="STAGE_37_desc" text="Храм: двор. Разбиваем лагерь и снова изучаем старую карту."/>
			<text id="STAGE_38_TITLE" text="Храм: мост"/>
			<text id="STAGE_38_date" text="18 июля"/>
			<text id="STAGE_38_desc" text="Храм: мост. Проводник находит свежие следы: кто-то прошёл здесь до нас."/>
			<text id="STAGE_39_TITLE" text="Храм: зал"/>
			<text id="STAGE_39_date" text="20 июля"/>
			<text id="STAGE_39_desc" text="Храм: зал. Весь день дождь; камни сверкают, когда расходятся тучи."/>
			<text id="STAGE_40_TITLE" text="Храм: терраса"/>
			<text id="STAGE_40_date" text="22 июля"/>
			<text id="STAGE_40_desc" text="Храм: терраса. Мы находим резную плитку с тем же знаком, что и на карте."/>
			<text id="STAGE_41_TITLE" text="Храм: колодец"/>
			<text id="STAGE_41_date" text="24 июля"/>
			<text id="STAGE_41_desc" text="Храм: колодец. Долгий подъём; ключи всё тяжелее в моём рюкзаке."/>
			<text id="STAGE_42_TITLE" text="Центр: тропа"/>
			<text id="STAGE_42_date" text="27 июля"/>
			<text id="STAGE_42_desc" text="Центр: тропа. Местные жители рассказывают о ночных огнях."/>
			<text id="STAGE_43_TITLE" text="Центр: ступени"/>
			<text id="STAGE_43_date" text="29 июля"/>
			<text id="STAGE_43_desc" text="Центр: ступени. Разбиваем лагерь и снова изучаем старую карту."/>
			<text id="STAGE_44_TITLE" text="Центр: переправа"/>
			<text id="STAGE_44_date" text="31 июля"/>
			<text id="STAGE_44_desc" text="Центр: переправа. Проводник находит свежие следы: кто-то прошёл здесь до нас."/>
			<text id="STAGE_45_TITLE" text="Центр: лощина"/>
			<text id="STAGE_45_date" text="2 августа"/>
			<text id="STAGE_45_desc" text="Центр: лощина. Весь день дождь; камни сверкают, когда расходятся тучи."/>
			<text id="STAGE_46_TITLE" text="Центр: гребень"/>
			<text id="STAGE_46_date" text="4 августа"/>
			<text id="STAGE_46_desc" text="Центр: гребень. Мы находим резную плитку с тем же знаком, что и на карте."/>
			<text id="STAGE_47_TITLE" text="Центр: родник"/>
			<text id="STAGE_47_date" text="6 августа"/>
			<text id="STAGE_47_desc" text="Центр: родник. Долгий подъём; ключи всё тяжелее в моём рюкзаке."/>
			<text id="STAGE_48_TITLE" text="Центр: лестница"/>
			<text id="STAGE_48_date" text="8 августа"/>
			<text id="STAGE_48_desc" text="Центр: лестница. Местные жители рассказывают о ночных огнях."/>
			<text id="STAGE_49_TITLE" text="Центр: пруд"/>
			<text id="STAGE_49_date" text="10 августа"/>
			<text id="STAGE_49_desc" text="Центр: пруд. Разбиваем лагерь и снова изучаем старую карту."/>
			<text id="STAGE_50_TITLE" text="Центр: двор"/>
			<text id="STAGE_50_date" text="12 августа"/>
			<text id="STAGE_50_desc" text="Центр: двор. Проводник находит свежие следы: кто-то прошёл здесь до нас."/>
			<text id="STAGE_51_TITLE" text="Центр: мост"/>
			<text id="STAGE_51_date" text="14 августа"/>
			<text id="STAGE_51_desc" text="Центр: мост. Весь день дождь; камни сверкают, когда расходятся тучи."/>
			<text id="STAGE_52_TITLE" text="Центр: зал"/>
			<text id="STAGE_52_date" text="16 августа"/>
			<text id="STAGE_52_desc" text="Центр: зал. Мы находим резную плитку с тем же знаком, что и на карте."/>
			<text id="STAGE_53_TITLE" text="Центр: терраса"/>
			<text id="STAGE_53_date" text="18 августа"/>
			<text id="STAGE_53_desc" text="Центр: терраса. Долгий подъём; ключи всё тяжелее в моём рюкзаке."/>
			<text id="STAGE_54_TITLE" text="Центр: колодец"/>
			<text id="STAGE_54_date" text="20 августа"/>
			<text id="STAGE_54_desc" text="Центр: колодец. Местные жители рассказывают о ночных огнях."/>
			<text id="STAGE_55_TITLE" text="Центр: алтарь"/>
			<text id="STAGE_55_date" text="22 августа"/>
			<text id="STAGE_55_desc" text="Центр: алтарь. Разбиваем лагерь и снова изучаем старую карту."/>
		</section>
	</resource>
</resources>
