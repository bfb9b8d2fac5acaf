<?xml version="1.0" encoding="UTF-8"?>
<!-- The English texts. Ids are read in lower case; "\n" in a text is a line break. -->
<resources>
	<resource name="en" type="text">
		<section name="common">
			<text id="EXIT_TITLE" text="Leave the game?"/>
			<text id="EXIT_TEXT_0" text="Your progress is kept."/>
			<text id="EXIT_TEXT_1" text="Do you really want"/>
			<text id="EXIT_TEXT_2" text="to quit?"/>
			<text id="HIT_MOUSE_BUTTON_TO_CONTINUE" text="Click to continue"/>
			<text id="YES" text="Yes"/>
			<text id="NO" text="No"/>
			<text id="OK" text="OK"/>
			<text id="expert" text="Expert"/>
			<text id="NO_MORE_MOVES" text="No more moves"/>
		</section>
		<section name="demo">
			<text id="DEMO_TITLE" text="Zorvatine Relics"/>
			<text id="DEMO_NEXT" text="Next"/>
			<text id="DEMO_NEXT_HINT" text="Another greeting"/>
			<text id="DEMO_QUIT" text="Quit"/>
			<text id="DEMO_GREETING_0" text="Welcome, traveller!"/>
			<text id="DEMO_GREETING_1" text="Match three relics in a row."/>
			<text id="DEMO_GREETING_2" text="Café crème at the Ångström gate."/>
			<text id="DEMO_PARAGRAPH" text="The old expedition left its relics scattered over the islands. Swap two neighbouring relics so that three of one kind stand in a row, and they burst; the ones above slide down and new ones come in from the edge of the board."/>
			<text id="DEMO_LINES" text="First line\nSecond line"/>
			<text id="DEMO_CYRILLIC" text="Привет, путник! Ёлки зелёные."/>
			<text id="DEMO_MENU_0" text="Play"/>
			<text id="DEMO_MENU_1" text="Shop"/>
			<text id="DEMO_MENU_2" text="Help"/>
			<text id="DEMO_STORY" text="Swap two relics to match three. Each match brings the tide closer to the harbour."/>
		</section>
		<section name="stages">
			<text id="STAGE_01_TITLE" text="The Landing"/>
			<text id="STAGE_02_TITLE" text="Tide Pools"/>
			<text id="STAGE_03_TITLE" text="Green Gate"/>
			<text id="STAGE_04_TITLE" text="The Sunken Court"/>
		</section>
		<section name="dialogs">
			<text id="DIALOG_ARRIVAL_0" text="Welcome to the islands. The relics wait for you."/>
			<text id="DIALOG_ARRIVAL_1" text="Then let us not keep them waiting."/>
			<text id="DIALOG_ARRIVAL_2" text="Match three of a kind and the path opens."/>
			<text id="DIALOG_RUINS_0" text="Few come this far into the jungle."/>
			<text id="DIALOG_RUINS_1" text="I am looking for the old expedition."/>
			<text id="DIALOG_RUINS_2" text="Its relics lie in the ruins ahead. Tread softly."/>
			<text id="DIALOG_SHOP_0" text="This is my shop. Coins from the levels buy goods here."/>
			<text id="DIALOG_SHOP_1" text="And the slots below?"/>
			<text id="DIALOG_SHOP_2" text="Put totems there to take them into the next level."/>
		</section>
		<section name="options">
			<text id="OPTIONS_TITLE" text="Options"/>
			<text id="OPTIONS_SOUND" text="Sounds"/>
			<text id="OPTIONS_MUSIC" text="Music"/>
			<text id="OPTIONS_RELAX" text="Relaxed play"/>
			<text id="OPTIONS_FULL_SCREEN" text="Full screen"/>
			<text id="OPTIONS_DEFAULTS" text="Defaults"/>
			<text id="OPTIONS_CANCEL" text="Cancel"/>
		</section>
		<section name="help">
			<text id="HELP_TITLE" text="How to play"/>
			<text id="HELP_PAGE_1_0" text="Swap two neighbouring relics"/>
			<text id="HELP_PAGE_1_1" text="so that three of one kind stand in a row."/>
			<text id="HELP_PAGE_1_2" text="Stones do not move and do not match."/>
			<text id="HELP_PAGE_2_0" text="Match the keys to send them to the crystal."/>
			<text id="HELP_PAGE_2_1" text="Collect every key before the time runs out."/>
			<text id="HELP_PAGE_2_2" text="Coins buy upgrades in the shop."/>
			<text id="HELP_PAGE_3_0" text="Each match fills the mana flask."/>
			<text id="HELP_PAGE_3_1" text="A full flask wakes the totems:"/>
			<text id="HELP_PAGE_3_2" text="click one to cast its spell."/>
			<text id="MINIGAME_BACK" text="Back"/>
			<text id="MINIGAME_COMPLETE" text="Well done!"/>
			<text id="minigame_0_help" text="Swap two tiles by clicking them; a tile on its own place fades away."/>
			<text id="minigame_1_help" text="Turn three chips at a time with the arrows until each lies on its own point."/>
			<text id="minigame_2_help" text="Watch the three pictures, then click their numbers in the panel."/>
			<text id="DIALOG_B_MINIGAME_0_0" text="The old mosaic lies broken. Can you set it right?"/>
			<text id="DIALOG_MINIGAME_0_0" text="Every tile is back in its place."/>
			<text id="DIALOG_B_MINIGAME_0_1" text="I will try."/>
			<text id="DIALOG_MINIGAME_0_1" text="The way ahead is open."/>
		</section>
		<section name="panel">
			<text id="PANEL_MENU" text="Menu"/>
			<text id="GAME_MENU_TITLE" text="Game paused"/>
			<text id="GAME_MENU_BACK" text="Play on"/>
			<text id="GAME_MENU_HELP" text="Help"/>
			<text id="GAME_MENU_EXIT" text="Main menu"/>
			<text id="good_combo" text="Good combo x"/>
			<text id="excellent_combo" text="Excellent combo x"/>
			<text id="perfect_combo" text="Perfect combo x"/>
			<text id="icon_bomb_popup" text="Bomb: blows up the chips around a cell"/>
			<text id="icon_time_popup" text="Swap: trades any two chips"/>
			<text id="icon_explosion_popup" text="Explosion: clears a row and a column"/>
			<text id="icon_shuffle_popup" text="Shuffle: mixes the whole board"/>
			<text id="icon_discard_popup" text="Discard: takes every chip of a colour"/>
		</section>
		<section name="menus">
			<text id="MAIN_START" text="Play"/>
			<text id="MAIN_PROFILE" text="Players"/>
			<text id="MAIN_OPTIONS" text="Options"/>
			<text id="MAIN_RECORDS" text="Best scores"/>
			<text id="MAIN_HELP" text="Help"/>
			<text id="MAIN_EXIT" text="Quit"/>
			<text id="LOGO_STUDIO" text="Brightfen Studio"/>
			<text id="LOGO_TITLE" text="Zorvatine Relics"/>
			<text id="LOGO_PORTAL" text="Brought to you by our partners"/>
			<text id="MENU_CANCEL" text="Cancel"/>
			<text id="MENU_RETURN" text="Back"/>
			<text id="NEW_PROFILE_TITLE" text="New player"/>
			<text id="RENAME_PROFILE_TITLE" text="Rename player"/>
			<text id="ENTER_YOUR_NAME" text="Please enter your name:"/>
			<text id="profile_welcome" text="Welcome,"/>
			<text id="profile_name_conflict_title" text="Name taken"/>
			<text id="profile_name_conflict_text_0" text="A player of that name"/>
			<text id="profile_name_conflict_text_1" text="already exists."/>
			<text id="profile_name_conflict_text_2" text="Please choose another name."/>
			<text id="DELETE_PROFILE_TITLE" text="Delete player"/>
			<text id="DELETE_PROFILE_TEXT_0" text="Do you really want"/>
			<text id="DELETE_PROFILE_TEXT_1" text="to delete"/>
			<text id="DELETE_PROFILE_TEXT_3" text="?"/>
			<text id="PROFILE_LIST_TITLE" text="Players"/>
			<text id="PROFILE_NEW" text="New"/>
			<text id="PROFILE_RENAME" text="Rename"/>
			<text id="PROFILE_DELETE" text="Delete"/>
			<text id="RECORDS_TITLE" text="Best scores"/>
			<text id="HELP_MENU_TITLE" text="How to play"/>
			<text id="HELP_MENU_LINE_0" text="Swap two neighbouring relics with the mouse."/>
			<text id="HELP_MENU_LINE_1" text="Three or more of a kind in a row burst."/>
			<text id="HELP_MENU_LINE_2" text="Clear the marked cells to win the level."/>
			<text id="HELP_MENU_LINE_3" text="Coins buy upgrades in the shop."/>
			<text id="HELP_MENU_LINE_4" text="Spells and totems help when you are stuck."/>
			<text id="HELP_MENU_LINE_5" text="Escape opens the menu during a level."/>
		</section>
		<section name="flow">
			<text id="hint_0" text="Click the glowing chip, then its neighbour, to make a row of three."/>
			<text id="hint_1" text="Match the chips that carry keys: the keys open the level."/>
			<text id="hint_2" text="The clock runs down: finish the level before it ends."/>
			<text id="hint_3" text="Your score and coins are counted here."/>
			<text id="hint_4" text="A swap must make a row of three, or the chips go back."/>
			<text id="hint_5" text="Click a charged totem to cast its spell."/>
			<text id="hint_6" text="The spell cannot take that chip: pick another."/>
			<text id="hint_7" text="Stones never move: play around them."/>
			<text id="hint_8" text="Frozen chips cannot move: match beside them to break the ice."/>
			<text id="hint_9" text="Stones never move and never match: play around them."/>
			<text id="hint_10" text="Tough chips take more than one match."/>
			<text id="hint_11" text="The swap spell cannot move that chip: pick another."/>
			<text id="hint_12" text="Chains of matches give combo points."/>
			<text id="hint_13" text="Click a totem to cast its spell."/>
			<text id="hint_14" text="The discard spell removes one chip."/>
			<text id="hint_15" text="The explosion spell clears an area."/>
			<text id="hint_16" text="The bomb spell makes a bomb chip."/>
			<text id="hint_17" text="Medals give coins for the shop."/>
			<text id="hint_19" text="Your trophies are on this tab of the map."/>
			<text id="hint_20" text="This totem is charged: click it."/>
			<text id="hint_21" text="Goods bought in the shop help in the levels."/>
			<text id="hint_22" text="Pick up to three totems for the next level."/>
			<text id="minigame_3_help" text="Slide the boards until the red one gets out."/>
			<text id="minigame_4_help" text="Drag each piece onto its place."/>
			<text id="CLICK_HERE" text="Click here"/>
			<text id="PLAY" text="Play"/>
			<text id="BACK" text="Back"/>
			<text id="COMICS_0_0" text="A ship reaches the shore."/>
			<text id="COMICS_0_1" text="The journey begins."/>
			<text id="COMICS_7_0" text="The last gate opens."/>
			<text id="COMICS_7_1" text="Home at last."/>
			<text id="CREDITS" text="Thank you for playing"/>
		</section>
		<section name="shop">
			<text id="buy_button" text="Buy"/>
			<text id="upgrade_button" text="Upgrade"/>
			<text id="shop_back" text="Map"/>
			<text id="shop_play" text="Play"/>
			<text id="totem_delete_popup" text="Take it out of the slot"/>
			<text id="hint_18_title" text="Empty slot"/>
			<text id="hint_18" text="A bought totem still fits a slot. Start the level anyway?"/>
			<text id="crystals_popup" text="Crystals"/>
			<text id="scroll_popup" text="Scroll"/>
			<text id="coins_popup" text="Coins"/>
			<text id="mana_popup" text="Mana"/>
			<text id="clock_popup" text="Clock"/>
			<text id="linear_explosion_popup" text="Line blast"/>
			<text id="point_explosion_popup" text="Blast"/>
			<text id="color_discard_popup" text="Colour sweep"/>
			<text id="totem_time_popup" text="Totem of time"/>
			<text id="totem_shuffle_popup" text="Totem of shuffle"/>
			<text id="totem_discard_popup" text="Totem of discard"/>
			<text id="totem_explosion_popup" text="Totem of fire"/>
			<text id="totem_bomb_popup" text="Totem of the bomb"/>
		</section>
		<section name="shop_help">
			<text id="crystals_title" text="Crystals"/>
			<text id="crystals" text="More crystals come to the board."/>
			<text id="scroll_title" text="Scroll"/>
			<text id="scroll" text="Opens slots for totems and power-ups."/>
			<text id="coins_title" text="Coins"/>
			<text id="coins" text="Matches bring more coins."/>
			<text id="mana_title" text="Mana"/>
			<text id="mana" text="The flask fills faster."/>
			<text id="clock_title" text="Clock"/>
			<text id="clock" text="Every level gives more time."/>
			<text id="linear_explosion_title" text="Line blast"/>
			<text id="linear_explosion" text="A row of five clears a whole line."/>
			<text id="point_explosion_title" text="Blast"/>
			<text id="point_explosion" text="A row of four clears the cells around it."/>
			<text id="color_discard_title" text="Colour sweep"/>
			<text id="color_discard" text="Clears every relic of one colour."/>
			<text id="totem_time_title" text="Totem of time"/>
			<text id="totem_time" text="Swaps any two relics."/>
			<text id="totem_shuffle_title" text="Totem of shuffle"/>
			<text id="totem_shuffle" text="Shuffles the whole board."/>
			<text id="totem_discard_title" text="Totem of discard"/>
			<text id="totem_discard" text="Removes one relic."/>
			<text id="totem_explosion_title" text="Totem of fire"/>
			<text id="totem_explosion" text="Blows up the cells around one relic."/>
			<text id="totem_bomb_title" text="Totem of the bomb"/>
			<text id="totem_bomb" text="Turns a relic into a bomb."/>
		</section>
		<section name="trophy_room">
			<text id="TROPHY_ROOM_TITLE" text="Trophy room"/>
			<text id="TROPHY_ROOM_BACK" text="Back"/>
			<text id="NEWSPAPER_CLOSE" text="Close"/>
			<text id="newspaper_date_0" text="May 3"/>
			<text id="NEWSPAPER_0_TITLE" text="The expedition lands"/>
			<text id="NEWSPAPER_0_LINE_0" text="A small plane brings the travellers to the islands."/>
			<text id="NEWSPAPER_0_LINE_1" text="The first relics are found near the landing strip."/>
			<text id="NEWSPAPER_0_LINE_2" text="Locals say more lie further inland."/>
			<text id="newspaper_date_1" text="May 17"/>
			<text id="NEWSPAPER_1_TITLE" text="Work at the dam"/>
			<text id="NEWSPAPER_1_LINE_0" text="The old dam holds back the river once more."/>
			<text id="NEWSPAPER_1_LINE_1" text="Relics were found in its walls."/>
			<text id="NEWSPAPER_1_LINE_2" text="Engineers wonder who built it."/>
			<text id="newspaper_date_2" text="June 2"/>
			<text id="NEWSPAPER_2_TITLE" text="The great tree"/>
			<text id="NEWSPAPER_2_LINE_0" text="A tree older than any map stands in the jungle."/>
			<text id="NEWSPAPER_2_LINE_1" text="Its roots hide carved stones."/>
			<text id="NEWSPAPER_2_LINE_2" text="The travellers climb on."/>
			<text id="newspaper_date_3" text="June 21"/>
			<text id="NEWSPAPER_3_TITLE" text="The gate opens"/>
			<text id="NEWSPAPER_3_LINE_0" text="A stone gate blocks the only pass."/>
			<text id="NEWSPAPER_3_LINE_1" text="Its lock answers to matching relics."/>
			<text id="NEWSPAPER_3_LINE_2" text="The way to the temple is free."/>
			<text id="newspaper_date_4" text="July 8"/>
			<text id="NEWSPAPER_4_TITLE" text="Temple in the clouds"/>
			<text id="NEWSPAPER_4_LINE_0" text="The temple stands on the highest peak."/>
			<text id="NEWSPAPER_4_LINE_1" text="Its halls are full of relics."/>
			<text id="NEWSPAPER_4_LINE_2" text="Each hall is harder than the last."/>
			<text id="newspaper_date_5" text="July 30"/>
			<text id="NEWSPAPER_5_TITLE" text="At the centre"/>
			<text id="NEWSPAPER_5_LINE_0" text="The last secret of the islands waits at the centre."/>
			<text id="NEWSPAPER_5_LINE_1" text="Only the best will reach it."/>
			<text id="NEWSPAPER_5_LINE_2" text="The whole world reads the news."/>
		</section>
		<section name="trophy_help">
			<text id="inactive_0_title" text="Pure skill: Not won yet"/>
			<text id="inactive_0" text="Win levels without casting a spell."/>
			<text id="inactive_1_title" text="Traveller: Not won yet"/>
			<text id="inactive_1" text="Win level after level."/>
			<text id="inactive_2_title" text="Chain master: Not won yet"/>
			<text id="inactive_2" text="Set off long chains of matches."/>
			<text id="inactive_3_title" text="Score hunter: Not won yet"/>
			<text id="inactive_3" text="Score more and more points."/>
			<text id="inactive_4_title" text="Record breaker: Not won yet"/>
			<text id="inactive_4" text="Set records on the stages."/>
			<text id="inactive_5_title" text="Lucky hand: Not won yet"/>
			<text id="inactive_5" text="Win with the last moves of the clock."/>
			<text id="inactive_6_title" text="Winner: Not won yet"/>
			<text id="inactive_6" text="Win many games."/>
			<text id="inactive_7_title" text="Treasurer: Not won yet"/>
			<text id="inactive_7" text="Collect coins on the boards."/>
			<text id="inactive_8_title" text="Perfectionist: Not won yet"/>
			<text id="inactive_8" text="Win every stage with a medal."/>
			<text id="inactive_9_title" text="Mana keeper: Not won yet"/>
			<text id="inactive_9" text="Fill the mana flask again and again."/>
			<text id="bronze_0_title" text="Pure skill: Bronze"/>
			<text id="bronze_0" text="Win levels without casting a spell."/>
			<text id="bronze_1_title" text="Traveller: Bronze"/>
			<text id="bronze_1" text="Win level after level."/>
			<text id="bronze_2_title" text="Chain master: Bronze"/>
			<text id="bronze_2" text="Set off long chains of matches."/>
			<text id="bronze_3_title" text="Score hunter: Bronze"/>
			<text id="bronze_3" text="Score more and more points."/>
			<text id="bronze_4_title" text="Record breaker: Bronze"/>
			<text id="bronze_4" text="Set records on the stages."/>
			<text id="bronze_5_title" text="Lucky hand: Bronze"/>
			<text id="bronze_5" text="Win with the last moves of the clock."/>
			<text id="bronze_6_title" text="Winner: Bronze"/>
			<text id="bronze_6" text="Win many games."/>
			<text id="bronze_7_title" text="Treasurer: Bronze"/>
			<text id="bronze_7" text="Collect coins on the boards."/>
			<text id="bronze_8_title" text="Perfectionist: Bronze"/>
			<text id="bronze_8" text="Win every stage with a medal."/>
			<text id="bronze_9_title" text="Mana keeper: Bronze"/>
			<text id="bronze_9" text="Fill the mana flask again and again."/>
			<text id="silver_0_title" text="Pure skill: Silver"/>
			<text id="silver_0" text="Win levels without casting a spell."/>
			<text id="silver_1_title" text="Traveller: Silver"/>
			<text id="silver_1" text="Win level after level."/>
			<text id="silver_2_title" text="Chain master: Silver"/>
			<text id="silver_2" text="Set off long chains of matches."/>
			<text id="silver_3_title" text="Score hunter: Silver"/>
			<text id="silver_3" text="Score more and more points."/>
			<text id="silver_4_title" text="Record breaker: Silver"/>
			<text id="silver_4" text="Set records on the stages."/>
			<text id="silver_5_title" text="Lucky hand: Silver"/>
			<text id="silver_5" text="Win with the last moves of the clock."/>
			<text id="silver_6_title" text="Winner: Silver"/>
			<text id="silver_6" text="Win many games."/>
			<text id="silver_7_title" text="Treasurer: Silver"/>
			<text id="silver_7" text="Collect coins on the boards."/>
			<text id="silver_8_title" text="Perfectionist: Silver"/>
			<text id="silver_8" text="Win every stage with a medal."/>
			<text id="silver_9_title" text="Mana keeper: Silver"/>
			<text id="silver_9" text="Fill the mana flask again and again."/>
			<text id="gold_0_title" text="Pure skill: Gold"/>
			<text id="gold_0" text="Win levels without casting a spell."/>
			<text id="gold_1_title" text="Traveller: Gold"/>
			<text id="gold_1" text="Win level after level."/>
			<text id="gold_2_title" text="Chain master: Gold"/>
			<text id="gold_2" text="Set off long chains of matches."/>
			<text id="gold_3_title" text="Score hunter: Gold"/>
			<text id="gold_3" text="Score more and more points."/>
			<text id="gold_4_title" text="Record breaker: Gold"/>
			<text id="gold_4" text="Set records on the stages."/>
			<text id="gold_5_title" text="Lucky hand: Gold"/>
			<text id="gold_5" text="Win with the last moves of the clock."/>
			<text id="gold_6_title" text="Winner: Gold"/>
			<text id="gold_6" text="Win many games."/>
			<text id="gold_7_title" text="Treasurer: Gold"/>
			<text id="gold_7" text="Collect coins on the boards."/>
			<text id="gold_8_title" text="Perfectionist: Gold"/>
			<text id="gold_8" text="Win every stage with a medal."/>
			<text id="gold_9_title" text="Mana keeper: Gold"/>
			<text id="gold_9" text="Fill the mana flask again and again."/>
		</section>
		<section name="trophies">
			<text id="bronze_0_title" text="New trophy: Pure skill (Bronze)"/>
			<text id="bronze_0" text="Win levels without casting a spell."/>
			<text id="bronze_1_title" text="New trophy: Traveller (Bronze)"/>
			<text id="bronze_1" text="Win level after level."/>
			<text id="bronze_2_title" text="New trophy: Chain master (Bronze)"/>
			<text id="bronze_2" text="Set off long chains of matches."/>
			<text id="bronze_3_title" text="New trophy: Score hunter (Bronze)"/>
			<text id="bronze_3" text="Score more and more points."/>
			<text id="bronze_4_title" text="New trophy: Record breaker (Bronze)"/>
			<text id="bronze_4" text="Set records on the stages."/>
			<text id="bronze_5_title" text="New trophy: Lucky hand (Bronze)"/>
			<text id="bronze_5" text="Win with the last moves of the clock."/>
			<text id="bronze_6_title" text="New trophy: Winner (Bronze)"/>
			<text id="bronze_6" text="Win many games."/>
			<text id="bronze_7_title" text="New trophy: Treasurer (Bronze)"/>
			<text id="bronze_7" text="Collect coins on the boards."/>
			<text id="bronze_8_title" text="New trophy: Perfectionist (Bronze)"/>
			<text id="bronze_8" text="Win every stage with a medal."/>
			<text id="bronze_9_title" text="New trophy: Mana keeper (Bronze)"/>
			<text id="bronze_9" text="Fill the mana flask again and again."/>
			<text id="silver_0_title" text="New trophy: Pure skill (Silver)"/>
			<text id="silver_0" text="Win levels without casting a spell."/>
			<text id="silver_1_title" text="New trophy: Traveller (Silver)"/>
			<text id="silver_1" text="Win level after level."/>
			<text id="silver_2_title" text="New trophy: Chain master (Silver)"/>
			<text id="silver_2" text="Set off long chains of matches."/>
			<text id="silver_3_title" text="New trophy: Score hunter (Silver)"/>
			<text id="silver_3" text="Score more and more points."/>
			<text id="silver_4_title" text="New trophy: Record breaker (Silver)"/>
			<text id="silver_4" text="Set records on the stages."/>
			<text id="silver_5_title" text="New trophy: Lucky hand (Silver)"/>
			<text id="silver_5" text="Win with the last moves of the clock."/>
			<text id="silver_6_title" text="New trophy: Winner (Silver)"/>
			<text id="silver_6" text="Win many games."/>
			<text id="silver_7_title" text="New trophy: Treasurer (Silver)"/>
			<text id="silver_7" text="Collect coins on the boards."/>
			<text id="silver_8_title" text="New trophy: Perfectionist (Silver)"/>
			<text id="silver_8" text="Win every stage with a medal."/>
			<text id="silver_9_title" text="New trophy: Mana keeper (Silver)"/>
			<text id="silver_9" text="Fill the mana flask again and again."/>
			<text id="gold_0_title" text="New trophy: Pure skill (Gold)"/>
			<text id="gold_0" text="Win levels without casting a spell."/>
			<text id="gold_1_title" text="New trophy: Traveller (Gold)"/>
			<text id="gold_1" text="Win level after level."/>
			<text id="gold_2_title" text="New trophy: Chain master (Gold)"/>
			<text id="gold_2" text="Set off long chains of matches."/>
			<text id="gold_3_title" text="New trophy: Score hunter (Gold)"/>
			<text id="gold_3" text="Score more and more points."/>
			<text id="gold_4_title" text="New trophy: Record breaker (Gold)"/>
			<text id="gold_4" text="Set records on the stages."/>
			<text id="gold_5_title" text="New trophy: Lucky hand (Gold)"/>
			<text id="gold_5" text="Win with the last moves of the clock."/>
			<text id="gold_6_title" text="New trophy: Winner (Gold)"/>
			<text id="gold_6" text="Win many games."/>
			<text id="gold_7_title" text="New trophy: Treasurer (Gold)"/>
			<text id="gold_7" text="Collect coins on the boards."/>
			<text id="gold_8_title" text="New trophy: Perfectionist (Gold)"/>
			<text id="gold_8" text="Win every stage with a medal."/>
			<text id="gold_9_title" text="New trophy: Mana keeper (Gold)"/>
			<text id="gold_9" text="Fill the mana flask again and again."/>
		</section>
		<section name="results">
			<text id="RESULTS_TITLE" text="Level complete"/>
			<text id="RESULTS_SCORE" text="Score"/>
			<text id="RESULTS_TIME_BONUS" text="Time bonus"/>
			<text id="RESULTS_MANA_BONUS" text="Mana bonus"/>
			<text id="RESULTS_BEST_SCORE" text="Best score"/>
			<text id="RESULTS_BEST_TIME" text="Best time"/>
			<text id="RESULTS_COINS" text="Coins"/>
			<text id="RESULTS_BACK" text="Go on"/>
			<text id="gold_bonus" text="Gold medal! Bonus coins for you."/>
			<text id="silver_bonus" text="Silver medal! Bonus coins for you."/>
			<text id="bronze_bonus" text="Bronze medal! Bonus coins for you."/>
			<text id="no_bonus" text="No new medal this time."/>
		</section>
		<section name="dialogues">
			<text id="DIALOG_LAGOON_0" text="The lagoon keeps its relics under the water."/>
			<text id="DIALOG_LAGOON_1" text="Then I will wait for the tide."/>
			<text id="DIALOG_LAGOON_2" text="The tide listens to those who match the stones."/>
			<text id="DIALOG_VOLCANO_0" text="No stranger has climbed our mountain and come back."/>
			<text id="DIALOG_VOLCANO_1" text="I did not come to take, only to find."/>
			<text id="DIALOG_VOLCANO_2" text="Then show us. The fire will judge you."/>
			<text id="DIALOG_TEMPLE_0" text="This is where the expedition stopped."/>
			<text id="DIALOG_TEMPLE_1" text="The temple opens for one who carries every totem."/>
			<text id="DIALOG_TEMPLE_2" text="I carry them all."/>
			<text id="DIALOG_TEMPLE_3" text="Then go in. I am too old for the last steps."/>
			<text id="DIALOG_SUMMIT_0" text="From the summit you can see every island we crossed."/>
			<text id="DIALOG_SUMMIT_1" text="The last relic lies here. Our people have guarded it long enough."/>
			<text id="DIALOG_SUMMIT_2" text="I will keep it safe."/>
			<text id="DIALOG_66_0" text="Every relic is found. The islands are quiet again."/>
			<text id="DIALOG_66_1" text="You have earned a place at our fire, stranger."/>
			<text id="DIALOG_66_2" text="Then I am a stranger no more."/>
			<text id="DIALOG_66_3" text="Come. The boat is waiting to take us home."/>
		</section>
		<section name="main_menu">
			<text id="new_record_title" text="New record!"/>
			<text id="new_record_text" text="Your score is among the best. See the records table."/>
			<text id="OPTIONS_HELP" text="Help"/>
		</section>
		<section name="play_screen">
			<text id="LEVEL_COMPLETE" text="Level complete!"/>
			<text id="TIME_IS_UP" text="Time is up!"/>
		</section>
		<section name="minigame_dialogs">
			<text id="DIALOG_B_MINIGAME_1_0" text="Nine stones have left their points. Turn them home?"/>
			<text id="DIALOG_B_MINIGAME_1_1" text="Let me see the pattern."/>
			<text id="DIALOG_MINIGAME_1_0" text="Every stone shines on its point."/>
			<text id="DIALOG_MINIGAME_1_1" text="Onwards, then."/>
			<text id="DIALOG_B_MINIGAME_2_0" text="The pictures hide quickly. Watch well!"/>
			<text id="DIALOG_B_MINIGAME_2_1" text="I will remember them."/>
			<text id="DIALOG_MINIGAME_2_0" text="You remembered them all."/>
			<text id="DIALOG_MINIGAME_2_1" text="My memory served me."/>
			<text id="DIALOG_B_MINIGAME_3_0" text="The gate is barred by sliding boards."/>
			<text id="DIALOG_B_MINIGAME_3_1" text="I will slide them aside."/>
			<text id="DIALOG_MINIGAME_3_0" text="The lock is open."/>
			<text id="DIALOG_MINIGAME_3_1" text="Through the gate we go."/>
			<text id="DIALOG_B_MINIGAME_4_0" text="The old map lies in pieces."/>
			<text id="DIALOG_B_MINIGAME_4_1" text="I will put it together."/>
			<text id="DIALOG_MINIGAME_4_0" text="The map is whole again."/>
			<text id="DIALOG_MINIGAME_4_1" text="Now we know the way."/>
		</section>
		<section name="stage_map">
			<text id="STAGE_MAP_GOLD" text="Gold"/>
			<text id="STAGE_MAP_SILVER" text="Silver"/>
			<text id="STAGE_MAP_BRONZE" text="Bronze"/>
			<text id="STAGE_MAP_NEWSPAPER" text="Newspaper"/>
			<text id="STAGE_MAP_TROPHIES" text="Trophies"/>
			<text id="STAGE_MAP_SKIP" text="Skip"/>
			<text id="STAGE_01_date" text="May 1"/>
			<text id="STAGE_01_desc" text="We make camp by the Shore Path and study the old map again."/>
			<text id="STAGE_02_date" text="May 3"/>
			<text id="STAGE_02_desc" text="The guide finds fresh marks near the Shore Steps; someone passed here before us."/>
			<text id="STAGE_03_date" text="May 5"/>
			<text id="STAGE_03_desc" text="Rain all day at the Shore Crossing. The stones glitter when the clouds break."/>
			<text id="STAGE_04_date" text="May 7"/>
			<text id="STAGE_04_desc" text="At the Shore Hollow we find a carved tile with the same sign as on the map."/>
			<text id="STAGE_05_TITLE" text="Dam Path"/>
			<text id="STAGE_05_date" text="May 10"/>
			<text id="STAGE_05_desc" text="A long climb along the Dam Path. The keys grow heavy in my pack."/>
			<text id="STAGE_06_TITLE" text="Dam Steps"/>
			<text id="STAGE_06_date" text="May 12"/>
			<text id="STAGE_06_desc" text="The villagers near the Dam Steps tell us of lights at night."/>
			<text id="STAGE_07_TITLE" text="Dam Crossing"/>
			<text id="STAGE_07_date" text="May 14"/>
			<text id="STAGE_07_desc" text="We make camp by the Dam Crossing and study the old map again."/>
			<text id="STAGE_08_TITLE" text="Dam Hollow"/>
			<text id="STAGE_08_date" text="May 16"/>
			<text id="STAGE_08_desc" text="The guide finds fresh marks near the Dam Hollow; someone passed here before us."/>
			<text id="STAGE_09_TITLE" text="Dam Ridge"/>
			<text id="STAGE_09_date" text="May 18"/>
			<text id="STAGE_09_desc" text="Rain all day at the Dam Ridge. The stones glitter when the clouds break."/>
			<text id="STAGE_10_TITLE" text="Dam Spring"/>
			<text id="STAGE_10_date" text="May 20"/>
			<text id="STAGE_10_desc" text="At the Dam Spring we find a carved tile with the same sign as on the map."/>
			<text id="STAGE_11_TITLE" text="Great Tree Path"/>
			<text id="STAGE_11_date" text="May 23"/>
			<text id="STAGE_11_desc" text="A long climb along the Great Tree Path. The keys grow heavy in my pack."/>
			<text id="STAGE_12_TITLE" text="Great Tree Steps"/>
			<text id="STAGE_12_date" text="May 25"/>
			<text id="STAGE_12_desc" text="The villagers near the Great Tree Steps tell us of lights at night."/>
			<text id="STAGE_13_TITLE" text="Great Tree Crossing"/>
			<text id="STAGE_13_date" text="May 27"/>
			<text id="STAGE_13_desc" text="We make camp by the Great Tree Crossing and study the old map again."/>
			<text id="STAGE_14_TITLE" text="Great Tree Hollow"/>
			<text id="STAGE_14_date" text="May 29"/>
			<text id="STAGE_14_desc" text="The guide finds fresh marks near the Great Tree Hollow; someone passed here before us."/>
			<text id="STAGE_15_TITLE" text="Great Tree Ridge"/>
			<text id="STAGE_15_date" text="May 31"/>
			<text id="STAGE_15_desc" text="Rain all day at the Great Tree Ridge. The stones glitter when the clouds break."/>
			<text id="STAGE_16_TITLE" text="Great Tree Spring"/>
			<text id="STAGE_16_date" text="June 2"/>
			<text id="STAGE_16_desc" text="At the Great Tree Spring we find a carved tile with the same sign as on the map."/>
			<text id="STAGE_17_TITLE" text="Great Tree Stairs"/>
			<text id="STAGE_17_date" text="June 4"/>
			<text id="STAGE_17_desc" text="A long climb along the Great Tree Stairs. The keys grow heavy in my pack."/>
			<text id="STAGE_18_TITLE" text="Great Tree Pool"/>
			<text id="STAGE_18_date" text="June 6"/>
			<text id="STAGE_18_desc" text="The villagers near the Great Tree Pool tell us of lights at night."/>
			<text id="STAGE_19_TITLE" text="Great Tree Court"/>
			<text id="STAGE_19_date" text="June 8"/>
			<text id="STAGE_19_desc" text="We make camp by the Great Tree Court and study the old map again."/>
			<text id="STAGE_20_TITLE" text="Stone Gate Path"/>
			<text id="STAGE_20_date" text="June 11"/>
			<text id="STAGE_20_desc" text="The guide finds fresh marks near the Stone Gate Path; someone passed here before us."/>
			<text id="STAGE_21_TITLE" text="Stone Gate Steps"/>
			<text id="STAGE_21_date" text="June 13"/>
			<text id="STAGE_21_desc" text="Rain all day at the Stone Gate Steps. The stones glitter when the clouds break."/>
			<text id="STAGE_22_TITLE" text="Stone Gate Crossing"/>
			<text id="STAGE_22_date" text="June 15"/>
			<text id="STAGE_22_desc" text="At the Stone Gate Crossing we find a carved tile with the same sign as on the map."/>
			<text id="STAGE_23_TITLE" text="Stone Gate Hollow"/>
			<text id="STAGE_23_date" text="June 17"/>
			<text id="STAGE_23_desc" text="A long climb along the Stone Gate Hollow. The keys grow heavy in my pack."/>
			<text id="STAGE_24_TITLE" text="Stone Gate Ridge"/>
			<text id="STAGE_24_date" text="June 19"/>
			<text id="STAGE_24_desc" text="The villagers near the Stone Gate Ridge tell us of lights at night."/>
			<text id="STAGE_25_TITLE" text="Stone Gate Spring"/>
			<text id="STAGE_25_date" text="June 21"/>
			<text id="STAGE_25_desc" text="We make camp by the Stone Gate Spring and study the old map again."/>
			<text id="STAGE_26_TITLE" text="Stone Gate Stairs"/>
			<text id="STAGE_26_date" text="June 23"/>
			<text id="STAGE_26_desc" text="The guide finds fresh marks near the Stone Gate Stairs; someone passed here before us."/>
			<text id="STAGE_27_TITLE" text="Stone Gate Pool"/>
			<text id="STAGE_27_date" text="June 25"/>
			<text id="STAGE_27_desc" text="Rain all day at the Stone Gate Pool. The stones glitter when the clouds break."/>
			<text id="STAGE_28_TITLE" text="Stone Gate Court"/>
			<text id="STAGE_28_date" text="June 27"/>
			<text id="STAGE_28_desc" text="At the Stone Gate Court we find a carved tile with the same sign as on the map."/>
			<text id="STAGE_29_TITLE" text="Temple Path"/>
			<text id="STAGE_29_date" text="June 30"/>
			<text id="STAGE_29_desc" text="A long climb along the Temple Path. The keys grow heavy in my pack."/>
			<text id="STAGE_30_TITLE" text="Temple Steps"/>
			<text id="STAGE_30_date" text="July 2"/>
			<text id="STAGE_30_desc" text="The villagers near the Temple Steps tell us of lights at night."/>
			<text id="STAGE_31_TITLE" text="Temple Crossing"/>
			<text id="STAGE_31_date" text="July 4"/>
			<text id="STAGE_31_desc" text="We make camp by the Temple Crossing and study the old map again."/>
			<text id="STAGE_32_TITLE" text="Temple Hollow"/>
			<text id="STAGE_32_date" text="July 6"/>
			<text id="STAGE_32_desc" text="The guide finds fresh marks near the Temple Hollow; someone passed here before us."/>
			<text id="STAGE_33_TITLE" text="Temple Ridge"/>
			<text id="STAGE_33_date" text="July 8"/>
			<text id="STAGE_33_desc" text="Rain all day at the Temple Ridge. The stones glitter when the clouds break."/>
			<text id="STAGE_34_TITLE" text="Temple Spring"/>
			<text id="STAGE_34_date" text="July 10"/>
			<text id="STAGE_34_desc" text="At the Temple Spring we find a carved tile with the same sign as on the map."/>
			<text id="STAGE_35_TITLE" text="Temple Stairs"/>
			<text id="STAGE_35_date" text="July 12"/>
			<text id="STAGE_35_desc" text="A long climb along the Temple Stairs. The keys grow heavy in my pack."/>
			<text id="STAGE_36_TITLE" text="Temple Pool"/>
			<text id="STAGE_36_date" text="July 14"/>
			<text id="STAGE_36_desc" text="The villagers near the Temple Pool tell us of lights at night."/>
			<text id="STAGE_37_TITLE" text="Temple Court"/>
			<text id="STAGE_37_date" text="July 16"/>
			<text id="STAGE_37_desc" text="We make camp by the Temple Court and study the old map again."/>
			<text id="STAGE_38_TITLE" text="Temple Bridge"/>
			<text id="STAGE_38_date" text="July 18"/>
			<text id="STAGE_38_desc" text="The guide finds fresh marks near the Temple Bridge; someone passed here before us."/>
			<text id="STAGE_39_TITLE" text="Temple Hall"/>
			<text id="STAGE_39_date" text="July 20"/>
			<text id="STAGE_39_desc" text="Rain all day at the Temple Hall. The stones glitter when the clouds break."/>
			<text id="STAGE_40_TITLE" text="Temple Terrace"/>
			<text id="STAGE_40_date" text="July 22"/>
			<text id="STAGE_40_desc" text="At the Temple Terrace we find a carved tile with the same sign as on the map."/>
			<text id="STAGE_41_TITLE" text="Temple Well"/>
			<text id="STAGE_41_date" text="July 24"/>
			<text id="STAGE_41_desc" text="A long climb along the Temple Well. The keys grow heavy in my pack."/>
			<text id="STAGE_42_TITLE" text="Centre Path"/>
			<text id="STAGE_42_date" text="July 27"/>
			<text id="STAGE_42_desc" text="The villagers near the Centre Path tell us of lights at night."/>
			<text id="STAGE_43_TITLE" text="Centre Steps"/>
			<text id="STAGE_43_date" text="July 29"/>
			<text id="STAGE_43_desc" text="We make camp by the Centre Steps and study the old map again."/>
			<text id="STAGE_44_TITLE" text="Centre Crossing"/>
			<text id="STAGE_44_date" text="July 31"/>
			<text id="STAGE_44_desc" text="The guide finds fresh marks near the Centre Crossing; someone passed here before us."/>
			<text id="STAGE_45_TITLE" text="Centre Hollow"/>
			<text id="STAGE_45_date" text="August 2"/>
			<text id="STAGE_45_desc" text="Rain all day at the Centre Hollow. The stones glitter when the clouds break."/>
			<text id="STAGE_46_TITLE" text="Centre Ridge"/>
			<text id="STAGE_46_date" text="August 4"/>
			<text id="STAGE_46_desc" text="At the Centre Ridge we find a carved tile with the same sign as on the map."/>
			<text id="STAGE_47_TITLE" text="Centre Spring"/>
			<text id="STAGE_47_date" text="August 6"/>
			<text id="STAGE_47_desc" text="A long climb along the Centre Spring. The keys grow heavy in my pack."/>
			<text id="STAGE_48_TITLE" text="Centre Stairs"/>
			<text id="STAGE_48_date" text="August 8"/>
			<text id="STAGE_48_desc" text="The villagers near the Centre Stairs tell us of lights at night."/>
			<text id="STAGE_49_TITLE" text="Centre Pool"/>
			<text id="STAGE_49_date" text="August 10"/>
			<text id="STAGE_49_desc" text="We make camp by the Centre Pool and study the old map again."/>
			<text id="STAGE_50_TITLE" text="Centre Court"/>
			<text id="STAGE_50_date" text="August 12"/>
			<text id="STAGE_50_desc" text="The guide finds fresh marks near the Centre Court; someone passed here before us."/>
			<text id="STAGE_51_TITLE" text="Centre Bridge"/>
			<text id="STAGE_51_date" text="August 14"/>
			<text id="STAGE_51_desc" text="Rain all day at the Centre Bridge. The stones glitter when the clouds break."/>
			<text id="STAGE_52_TITLE" text="Centre Hall"/>
			<text id="STAGE_52_date" text="August 16"/>
			<text id="STAGE_52_desc" text="At the Centre Hall we find a carved tile with the same sign as on the map."/>
			<text id="STAGE_53_TITLE" text="Centre Terrace"/>
			<text id="STAGE_53_date" text="August 18"/>
			<text id="STAGE_53_desc" text="A long climb along the Centre Terrace. The keys grow heavy in my pack."/>
			<text id="STAGE_54_TITLE" text="Centre Well"/>
			<text id="STAGE_54_date" text="August 20"/>
			<text id="STAGE_54_desc" text="The villagers near the Centre Well tell us of lights at night."/>
			<text id="STAGE_55_TITLE" text="Centre Altar"/>
			<text id="STAGE_55_date" text="August 22"/>
			<text id="STAGE_55_desc" text="We make camp by the Centre Altar and study the old map again."/>
		</section>
	</resource>
</resources>
