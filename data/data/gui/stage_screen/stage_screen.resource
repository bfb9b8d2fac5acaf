<?xml version="1.0" encoding="UTF-8"?>
<!-- The stage map as a travel journal. Left page: a slot per location with
     its card (a location passed) or its drawing (the furthest), four medal
     counters under it, arrows between the slots and an arrow at the newest
     location. Right page: a picture per level (property "level_pic"), the
     stage's date, its text linked over three lines, the medal rows
     (minutes, colon, seconds, coins, the row's name) and the medal held;
     the windows of "object" "diary" fade while the journal turns. Fourteen
     bookmark tabs run down the right edge in their plain, clickable and
     selected forms, each with a corner per medal and an arrow at the
     furthest stage. Only the journal loops ("working", "shake"), and every
     "stage_<n>" and "stage_<n>_play" replaces either; every other state is
     finite.
     "skip_button" and "text_backa" belong to the dialogue screen, which
     moves them under itself -->
<resources>
	<resource name="gui\stage_screen\stage_screen" type="form">
		<models>
			<model name="journal" quad="24 24 976 720" frames="8">
				<state name="working" frames="0 1" speed="1"/>
				<state name="shake" frames="0 1" speed="0.15"/>
				<state name="stage_0" frames="2 7" speed="0.5"/>
				<state name="stage_0_play" frames="2 7" speed="1"/>
				<state name="stage_1" frames="2 7" speed="0.5"/>
				<state name="stage_1_play" frames="2 7" speed="1"/>
				<state name="stage_2" frames="2 7" speed="0.5"/>
				<state name="stage_2_play" frames="2 7" speed="1"/>
				<state name="stage_3" frames="2 7" speed="0.5"/>
				<state name="stage_3_play" frames="2 7" speed="1"/>
				<state name="stage_4" frames="2 7" speed="0.5"/>
				<state name="stage_4_play" frames="2 7" speed="1"/>
				<state name="stage_5" frames="2 7" speed="0.5"/>
				<state name="stage_5_play" frames="2 7" speed="1"/>
			</model>
			<model name="plane_card" quad="64 560 196 150" uv="0.25 0.333333"/>
			<model name="plane_draw" quad="64 560 196 150" uv="0.25 0.333333"/>
			<model name="damba_card" quad="284 560 196 150" uv="0.25 0.333333"/>
			<model name="damba_draw" quad="284 560 196 150" uv="0.25 0.333333"/>
			<model name="tree_card" quad="64 360 196 150" uv="0.25 0.333333"/>
			<model name="tree_draw" quad="64 360 196 150" uv="0.25 0.333333"/>
			<model name="gate_card" quad="284 360 196 150" uv="0.25 0.333333"/>
			<model name="gate_draw" quad="284 360 196 150" uv="0.25 0.333333"/>
			<model name="temple_card" quad="64 160 196 150" uv="0.25 0.333333"/>
			<model name="temple_draw" quad="64 160 196 150" uv="0.25 0.333333"/>
			<model name="center_card" quad="284 160 196 150" uv="0.25 0.333333"/>
			<model name="center_draw" quad="284 160 196 150" uv="0.25 0.333333"/>
			<model name="count_0_spirit_box" quad="64 530 49 26"/>
			<model name="count_0_bronze_box" quad="113 530 49 26"/>
			<model name="count_0_silver_box" quad="162 530 49 26"/>
			<model name="count_0_gold_box" quad="211 530 49 26"/>
			<model name="count_1_spirit_box" quad="284 530 49 26"/>
			<model name="count_1_bronze_box" quad="333 530 49 26"/>
			<model name="count_1_silver_box" quad="382 530 49 26"/>
			<model name="count_1_gold_box" quad="431 530 49 26"/>
			<model name="count_2_spirit_box" quad="64 330 49 26"/>
			<model name="count_2_bronze_box" quad="113 330 49 26"/>
			<model name="count_2_silver_box" quad="162 330 49 26"/>
			<model name="count_2_gold_box" quad="211 330 49 26"/>
			<model name="count_3_spirit_box" quad="284 330 49 26"/>
			<model name="count_3_bronze_box" quad="333 330 49 26"/>
			<model name="count_3_silver_box" quad="382 330 49 26"/>
			<model name="count_3_gold_box" quad="431 330 49 26"/>
			<model name="count_4_spirit_box" quad="64 130 49 26"/>
			<model name="count_4_bronze_box" quad="113 130 49 26"/>
			<model name="count_4_silver_box" quad="162 130 49 26"/>
			<model name="count_4_gold_box" quad="211 130 49 26"/>
			<model name="count_5_spirit_box" quad="284 130 49 26"/>
			<model name="count_5_bronze_box" quad="333 130 49 26"/>
			<model name="count_5_silver_box" quad="382 130 49 26"/>
			<model name="count_5_gold_box" quad="431 130 49 26"/>
			<model name="draw_arrow_0" quad="260 623 24 24"/>
			<model name="draw_arrow_1" quad="260 523 24 24"/>
			<model name="draw_arrow_2" quad="260 423 24 24"/>
			<model name="draw_arrow_3" quad="260 323 24 24"/>
			<model name="draw_arrow_4" quad="260 223 24 24"/>
			<model name="arrow_stage_0" quad="228 678 32 32"/>
			<model name="arrow_stage_1" quad="448 678 32 32"/>
			<model name="arrow_stage_2" quad="228 478 32 32"/>
			<model name="arrow_stage_3" quad="448 478 32 32"/>
			<model name="arrow_stage_4" quad="228 278 32 32"/>
			<model name="arrow_stage_5" quad="448 278 32 32"/>
			<model name="level_01" quad="560 430 360 260"/>
			<model name="level_02" quad="560 430 360 260"/>
			<model name="level_03" quad="560 430 360 260"/>
			<model name="level_04" quad="560 430 360 260"/>
			<model name="journal_date_box" quad="560 396 360 28"/>
			<model name="journal_text_0_box" quad="560 360 360 30"/>
			<model name="journal_text_1_box" quad="560 328 360 30"/>
			<model name="journal_text_2_box" quad="560 296 360 30"/>
			<model name="gold_label_box" quad="560 250 110 32"/>
			<model name="gold_0_box" quad="700 250 36 32"/>
			<model name="gold_1_box" quad="736 250 12 32"/>
			<model name="gold_2_box" quad="748 250 36 32"/>
			<model name="gold_3_box" quad="800 250 80 32"/>
			<model name="silver_label_box" quad="560 214 110 32"/>
			<model name="silver_0_box" quad="700 214 36 32"/>
			<model name="silver_1_box" quad="736 214 12 32"/>
			<model name="silver_2_box" quad="748 214 36 32"/>
			<model name="silver_3_box" quad="800 214 80 32"/>
			<model name="bronze_label_box" quad="560 178 110 32"/>
			<model name="bronze_0_box" quad="700 178 36 32"/>
			<model name="bronze_1_box" quad="736 178 12 32"/>
			<model name="bronze_2_box" quad="748 178 36 32"/>
			<model name="bronze_3_box" quad="800 178 80 32"/>
			<model name="held_bronze" quad="872 180 80 80" grow="911 219 2 2">
				<state name="clean" frames="0 0" speed="0.1"/>
				<state name="bronze" frames="0 1" speed="0.3"/>
				<state name="give_bronze" frames="0 1" speed="1"/>
			</model>
			<model name="held_silver" quad="872 180 80 80" grow="911 219 2 2">
				<state name="clean" frames="0 0" speed="0.1"/>
				<state name="silver" frames="0 1" speed="0.3"/>
				<state name="give_silver" frames="0 1" speed="1"/>
			</model>
			<model name="held_gold" quad="872 180 80 80" grow="911 219 2 2">
				<state name="clean" frames="0 0" speed="0.1"/>
				<state name="gold" frames="0 1" speed="0.3"/>
				<state name="give_gold" frames="0 1" speed="1"/>
			</model>
			<model name="button_zakladka_0" quad="948 706 44 38"/>
			<model name="button_zakladka_in_0" quad="948 706 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_0" quad="928 706 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_0" quad="978 730 14 14" order="2"/>
			<model name="corner_silver_0" quad="978 730 14 14" order="2"/>
			<model name="corner_gold_0" quad="978 730 14 14" order="2"/>
			<model name="arrow_level_0" quad="896 713 28 24"/>
			<model name="button_zakladka_1" quad="948 664 44 38"/>
			<model name="button_zakladka_in_1" quad="948 664 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_1" quad="928 664 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_1" quad="978 688 14 14" order="2"/>
			<model name="corner_silver_1" quad="978 688 14 14" order="2"/>
			<model name="corner_gold_1" quad="978 688 14 14" order="2"/>
			<model name="arrow_level_1" quad="896 671 28 24"/>
			<model name="button_zakladka_2" quad="948 622 44 38"/>
			<model name="button_zakladka_in_2" quad="948 622 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_2" quad="928 622 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_2" quad="978 646 14 14" order="2"/>
			<model name="corner_silver_2" quad="978 646 14 14" order="2"/>
			<model name="corner_gold_2" quad="978 646 14 14" order="2"/>
			<model name="arrow_level_2" quad="896 629 28 24"/>
			<model name="button_zakladka_3" quad="948 580 44 38"/>
			<model name="button_zakladka_in_3" quad="948 580 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_3" quad="928 580 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_3" quad="978 604 14 14" order="2"/>
			<model name="corner_silver_3" quad="978 604 14 14" order="2"/>
			<model name="corner_gold_3" quad="978 604 14 14" order="2"/>
			<model name="arrow_level_3" quad="896 587 28 24"/>
			<model name="button_zakladka_4" quad="948 538 44 38"/>
			<model name="button_zakladka_in_4" quad="948 538 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_4" quad="928 538 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_4" quad="978 562 14 14" order="2"/>
			<model name="corner_silver_4" quad="978 562 14 14" order="2"/>
			<model name="corner_gold_4" quad="978 562 14 14" order="2"/>
			<model name="arrow_level_4" quad="896 545 28 24"/>
			<model name="button_zakladka_5" quad="948 496 44 38"/>
			<model name="button_zakladka_in_5" quad="948 496 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_5" quad="928 496 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_5" quad="978 520 14 14" order="2"/>
			<model name="corner_silver_5" quad="978 520 14 14" order="2"/>
			<model name="corner_gold_5" quad="978 520 14 14" order="2"/>
			<model name="arrow_level_5" quad="896 503 28 24"/>
			<model name="button_zakladka_6" quad="948 454 44 38"/>
			<model name="button_zakladka_in_6" quad="948 454 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_6" quad="928 454 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_6" quad="978 478 14 14" order="2"/>
			<model name="corner_silver_6" quad="978 478 14 14" order="2"/>
			<model name="corner_gold_6" quad="978 478 14 14" order="2"/>
			<model name="arrow_level_6" quad="896 461 28 24"/>
			<model name="button_zakladka_7" quad="948 412 44 38"/>
			<model name="button_zakladka_in_7" quad="948 412 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_7" quad="928 412 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_7" quad="978 436 14 14" order="2"/>
			<model name="corner_silver_7" quad="978 436 14 14" order="2"/>
			<model name="corner_gold_7" quad="978 436 14 14" order="2"/>
			<model name="arrow_level_7" quad="896 419 28 24"/>
			<model name="button_zakladka_8" quad="948 370 44 38"/>
			<model name="button_zakladka_in_8" quad="948 370 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_8" quad="928 370 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_8" quad="978 394 14 14" order="2"/>
			<model name="corner_silver_8" quad="978 394 14 14" order="2"/>
			<model name="corner_gold_8" quad="978 394 14 14" order="2"/>
			<model name="arrow_level_8" quad="896 377 28 24"/>
			<model name="button_zakladka_9" quad="948 328 44 38"/>
			<model name="button_zakladka_in_9" quad="948 328 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_9" quad="928 328 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_9" quad="978 352 14 14" order="2"/>
			<model name="corner_silver_9" quad="978 352 14 14" order="2"/>
			<model name="corner_gold_9" quad="978 352 14 14" order="2"/>
			<model name="arrow_level_9" quad="896 335 28 24"/>
			<model name="button_zakladka_10" quad="948 286 44 38"/>
			<model name="button_zakladka_in_10" quad="948 286 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_10" quad="928 286 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_10" quad="978 310 14 14" order="2"/>
			<model name="corner_silver_10" quad="978 310 14 14" order="2"/>
			<model name="corner_gold_10" quad="978 310 14 14" order="2"/>
			<model name="arrow_level_10" quad="896 293 28 24"/>
			<model name="button_zakladka_11" quad="948 244 44 38"/>
			<model name="button_zakladka_in_11" quad="948 244 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_11" quad="928 244 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_11" quad="978 268 14 14" order="2"/>
			<model name="corner_silver_11" quad="978 268 14 14" order="2"/>
			<model name="corner_gold_11" quad="978 268 14 14" order="2"/>
			<model name="arrow_level_11" quad="896 251 28 24"/>
			<model name="button_zakladka_12" quad="948 202 44 38"/>
			<model name="button_zakladka_in_12" quad="948 202 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_12" quad="928 202 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_12" quad="978 226 14 14" order="2"/>
			<model name="corner_silver_12" quad="978 226 14 14" order="2"/>
			<model name="corner_gold_12" quad="978 226 14 14" order="2"/>
			<model name="arrow_level_12" quad="896 209 28 24"/>
			<model name="button_zakladka_13" quad="948 160 44 38"/>
			<model name="button_zakladka_in_13" quad="948 160 44 38" uv="0.5 0.5" order="1"/>
			<model name="button_zakladka_out_13" quad="928 160 64 38" uv="0.5 0.5" order="1"/>
			<model name="corner_bronze_13" quad="978 184 14 14" order="2"/>
			<model name="corner_silver_13" quad="978 184 14 14" order="2"/>
			<model name="corner_gold_13" quad="978 184 14 14" order="2"/>
			<model name="arrow_level_13" quad="896 167 28 24"/>
			<model name="back_button" quad="40 40 160 56" uv="0.5 0.5"/>
			<model name="back_button_label" quad="40 40 160 56"/>
			<model name="whitepaper" quad="232 40 160 56" uv="0.5 0.5"/>
			<model name="whitepaper_label" quad="232 40 160 56"/>
			<model name="newspaper_date_box" quad="232 100 160 24"/>
			<model name="trophy" quad="424 40 160 56" uv="0.5 0.5"/>
			<model name="trophy_label" quad="424 40 160 56"/>
			<model name="play_button" quad="824 40 160 56" uv="0.5 0.5"/>
			<model name="play_button_label" quad="824 40 160 56"/>
			<model name="skip_button" quad="632 40 160 56" uv="0.5 0.5"/>
		</models>
		<shaders>
			<shader name="journal" diffuse="textures\journal" clamp="true"/>
			<shader name="plane_card" diffuse="textures\journal_card" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="plane_draw" diffuse="textures\journal_draw" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="damba_card" diffuse="textures\journal_card" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="damba_draw" diffuse="textures\journal_draw" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="tree_card" diffuse="textures\journal_card" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="tree_draw" diffuse="textures\journal_draw" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="gate_card" diffuse="textures\journal_card" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="gate_draw" diffuse="textures\journal_draw" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="temple_card" diffuse="textures\journal_card" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="temple_draw" diffuse="textures\journal_draw" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="center_card" diffuse="textures\journal_card" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="center_draw" diffuse="textures\journal_draw" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="draw_arrow_0" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="draw_arrow_1" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="draw_arrow_2" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="draw_arrow_3" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="draw_arrow_4" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="arrow_stage_0" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="arrow_stage_1" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="arrow_stage_2" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="arrow_stage_3" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="arrow_stage_4" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="arrow_stage_5" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="level_01" diffuse="textures\level_pic_1" clamp="true"/>
			<shader name="level_02" diffuse="textures\level_pic_2" clamp="true"/>
			<shader name="level_03" diffuse="textures\level_pic_3" clamp="true"/>
			<shader name="level_04" diffuse="textures\level_pic_4" clamp="true"/>
			<shader name="held_bronze" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="held_silver" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="held_gold" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="button_zakladka_0" diffuse="textures\white"/>
			<shader name="button_zakladka_in_0" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_0" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_0" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_0" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_0" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_0" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_1" diffuse="textures\white"/>
			<shader name="button_zakladka_in_1" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_1" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_1" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_1" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_1" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_1" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_2" diffuse="textures\white"/>
			<shader name="button_zakladka_in_2" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_2" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_2" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_2" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_2" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_2" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_3" diffuse="textures\white"/>
			<shader name="button_zakladka_in_3" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_3" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_3" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_3" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_3" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_3" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_4" diffuse="textures\white"/>
			<shader name="button_zakladka_in_4" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_4" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_4" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_4" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_4" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_4" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_5" diffuse="textures\white"/>
			<shader name="button_zakladka_in_5" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_5" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_5" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_5" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_5" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_5" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_6" diffuse="textures\white"/>
			<shader name="button_zakladka_in_6" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_6" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_6" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_6" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_6" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_6" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_7" diffuse="textures\white"/>
			<shader name="button_zakladka_in_7" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_7" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_7" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_7" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_7" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_7" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_8" diffuse="textures\white"/>
			<shader name="button_zakladka_in_8" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_8" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_8" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_8" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_8" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_8" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_9" diffuse="textures\white"/>
			<shader name="button_zakladka_in_9" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_9" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_9" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_9" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_9" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_9" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_10" diffuse="textures\white"/>
			<shader name="button_zakladka_in_10" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_10" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_10" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_10" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_10" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_10" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_11" diffuse="textures\white"/>
			<shader name="button_zakladka_in_11" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_11" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_11" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_11" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_11" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_11" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_12" diffuse="textures\white"/>
			<shader name="button_zakladka_in_12" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_12" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_12" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_12" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_12" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_12" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="button_zakladka_13" diffuse="textures\white"/>
			<shader name="button_zakladka_in_13" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_zakladka_out_13" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="corner_bronze_13" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_silver_13" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="corner_gold_13" diffuse="textures\journal_medal" opacity="textures\journal_medal_mask"/>
			<shader name="arrow_level_13" diffuse="textures\journal_arrow" opacity="textures\journal_arrow_mask"/>
			<shader name="back_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="whitepaper" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="trophy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="play_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="skip_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="journal" model="journal"/>
			<radiobutton name="plane_card" model="plane_card" color="0.95 0.85 0.70 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="plane_draw" model="plane_draw" color="0.95 0.85 0.70 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="damba_card" model="damba_card" color="0.75 0.90 0.75 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="damba_draw" model="damba_draw" color="0.75 0.90 0.75 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="tree_card" model="tree_card" color="0.70 0.85 0.70 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="tree_draw" model="tree_draw" color="0.70 0.85 0.70 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="gate_card" model="gate_card" color="0.85 0.80 0.95 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="gate_draw" model="gate_draw" color="0.85 0.80 0.95 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="temple_card" model="temple_card" color="0.95 0.80 0.70 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="temple_draw" model="temple_draw" color="0.95 0.80 0.70 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="center_card" model="center_card" color="0.80 0.90 0.95 1" select_sound="audio\game\button_select" visible="false"/>
			<radiobutton name="center_draw" model="center_draw" color="0.80 0.90 0.95 1" select_sound="audio\game\button_select" visible="false"/>
			<static name="medal_stage_spirit_text_1" helper="count_0_spirit_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_bronze_text_1" helper="count_0_bronze_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_silver_text_1" helper="count_0_silver_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_gold_text_1" helper="count_0_gold_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_spirit_text_2" helper="count_1_spirit_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_bronze_text_2" helper="count_1_bronze_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_silver_text_2" helper="count_1_silver_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_gold_text_2" helper="count_1_gold_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_spirit_text_3" helper="count_2_spirit_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_bronze_text_3" helper="count_2_bronze_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_silver_text_3" helper="count_2_silver_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_gold_text_3" helper="count_2_gold_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_spirit_text_4" helper="count_3_spirit_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_bronze_text_4" helper="count_3_bronze_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_silver_text_4" helper="count_3_silver_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_gold_text_4" helper="count_3_gold_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_spirit_text_5" helper="count_4_spirit_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_bronze_text_5" helper="count_4_bronze_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_silver_text_5" helper="count_4_silver_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_gold_text_5" helper="count_4_gold_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_spirit_text_6" helper="count_5_spirit_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_bronze_text_6" helper="count_5_bronze_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_silver_text_6" helper="count_5_silver_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<static name="medal_stage_gold_text_6" helper="count_5_gold_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<window name="draw_arrow_0" model="draw_arrow_0" color="0.45 0.30 0.15 1"/>
			<window name="draw_arrow_1" model="draw_arrow_1" color="0.45 0.30 0.15 1"/>
			<window name="draw_arrow_2" model="draw_arrow_2" color="0.45 0.30 0.15 1"/>
			<window name="draw_arrow_3" model="draw_arrow_3" color="0.45 0.30 0.15 1"/>
			<window name="draw_arrow_4" model="draw_arrow_4" color="0.45 0.30 0.15 1"/>
			<window name="arrow_stage_0" model="arrow_stage_0" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="arrow_stage_1" model="arrow_stage_1" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="arrow_stage_2" model="arrow_stage_2" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="arrow_stage_3" model="arrow_stage_3" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="arrow_stage_4" model="arrow_stage_4" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="arrow_stage_5" model="arrow_stage_5" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="level_01" model="level_01" level_pic="true" object="diary" visible="false"/>
			<window name="level_02" model="level_02" level_pic="true" object="diary" visible="false"/>
			<window name="level_03" model="level_03" level_pic="true" object="diary" visible="false"/>
			<window name="level_04" model="level_04" level_pic="true" object="diary" visible="false"/>
			<static name="journal_date" helper="journal_date_box" font_id="1" alignment="lc" color="0.30 0.15 0.05 1" object="diary"/>
			<static name="journal_text" helper="journal_text_0_box" font_id="0" alignment="lc" link="true" color="0.20 0.15 0.10 1" object="diary"/>
			<static name="journal_text_line_1" helper="journal_text_1_box" font_id="0" alignment="lc" link="true" color="0.20 0.15 0.10 1" object="diary"/>
			<static name="journal_text_line_2" helper="journal_text_2_box" font_id="0" alignment="lc" link="true" color="0.20 0.15 0.10 1" object="diary"/>
			<static name="gold_0" helper="gold_0_box" font_id="1" alignment="rc" color="0.65 0.45 0.05 1" object="diary"/>
			<static name="gold_1" helper="gold_1_box" font_id="1" alignment="cc" color="0.65 0.45 0.05 1" object="diary"/>
			<static name="gold_2" helper="gold_2_box" font_id="1" alignment="lc" color="0.65 0.45 0.05 1" object="diary"/>
			<static name="gold_3" helper="gold_3_box" font_id="1" alignment="rc" color="0.65 0.45 0.05 1" object="diary"/>
			<static name="gold_4" helper="gold_label_box" font_id="1" alignment="lc" color="0.65 0.45 0.05 1" text_id="STAGE_MAP_GOLD" object="diary"/>
			<static name="silver_0" helper="silver_0_box" font_id="1" alignment="rc" color="0.35 0.35 0.40 1" object="diary"/>
			<static name="silver_1" helper="silver_1_box" font_id="1" alignment="cc" color="0.35 0.35 0.40 1" object="diary"/>
			<static name="silver_2" helper="silver_2_box" font_id="1" alignment="lc" color="0.35 0.35 0.40 1" object="diary"/>
			<static name="silver_3" helper="silver_3_box" font_id="1" alignment="rc" color="0.35 0.35 0.40 1" object="diary"/>
			<static name="silver_4" helper="silver_label_box" font_id="1" alignment="lc" color="0.35 0.35 0.40 1" text_id="STAGE_MAP_SILVER" object="diary"/>
			<static name="bronze_0" helper="bronze_0_box" font_id="1" alignment="rc" color="0.55 0.30 0.10 1" object="diary"/>
			<static name="bronze_1" helper="bronze_1_box" font_id="1" alignment="cc" color="0.55 0.30 0.10 1" object="diary"/>
			<static name="bronze_2" helper="bronze_2_box" font_id="1" alignment="lc" color="0.55 0.30 0.10 1" object="diary"/>
			<static name="bronze_3" helper="bronze_3_box" font_id="1" alignment="rc" color="0.55 0.30 0.10 1" object="diary"/>
			<static name="bronze_4" helper="bronze_label_box" font_id="1" alignment="lc" color="0.55 0.30 0.10 1" text_id="STAGE_MAP_BRONZE" object="diary"/>
			<window name="held_bronze" model="held_bronze" color="0.80 0.50 0.25 1" object="diary"/>
			<window name="held_silver" model="held_silver" color="0.80 0.82 0.88 1" object="diary"/>
			<window name="held_gold" model="held_gold" color="1.00 0.82 0.20 1" object="diary"/>
			<window name="button_zakladka_0" model="button_zakladka_0" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_0" model="button_zakladka_in_0" visible="false">
				<static name="label" helper="button_zakladka_in_0" font_id="0" alignment="cc" text="1"/>
			</button>
			<window name="button_zakladka_out_0" model="button_zakladka_out_0" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_0" font_id="1" alignment="cc" text="1"/>
			</window>
			<window name="corner_bronze_0" model="corner_bronze_0" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_0" model="corner_silver_0" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_0" model="corner_gold_0" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_0" model="arrow_level_0" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_1" model="button_zakladka_1" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_1" model="button_zakladka_in_1" visible="false">
				<static name="label" helper="button_zakladka_in_1" font_id="0" alignment="cc" text="2"/>
			</button>
			<window name="button_zakladka_out_1" model="button_zakladka_out_1" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_1" font_id="1" alignment="cc" text="2"/>
			</window>
			<window name="corner_bronze_1" model="corner_bronze_1" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_1" model="corner_silver_1" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_1" model="corner_gold_1" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_1" model="arrow_level_1" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_2" model="button_zakladka_2" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_2" model="button_zakladka_in_2" visible="false">
				<static name="label" helper="button_zakladka_in_2" font_id="0" alignment="cc" text="3"/>
			</button>
			<window name="button_zakladka_out_2" model="button_zakladka_out_2" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_2" font_id="1" alignment="cc" text="3"/>
			</window>
			<window name="corner_bronze_2" model="corner_bronze_2" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_2" model="corner_silver_2" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_2" model="corner_gold_2" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_2" model="arrow_level_2" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_3" model="button_zakladka_3" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_3" model="button_zakladka_in_3" visible="false">
				<static name="label" helper="button_zakladka_in_3" font_id="0" alignment="cc" text="4"/>
			</button>
			<window name="button_zakladka_out_3" model="button_zakladka_out_3" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_3" font_id="1" alignment="cc" text="4"/>
			</window>
			<window name="corner_bronze_3" model="corner_bronze_3" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_3" model="corner_silver_3" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_3" model="corner_gold_3" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_3" model="arrow_level_3" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_4" model="button_zakladka_4" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_4" model="button_zakladka_in_4" visible="false">
				<static name="label" helper="button_zakladka_in_4" font_id="0" alignment="cc" text="5"/>
			</button>
			<window name="button_zakladka_out_4" model="button_zakladka_out_4" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_4" font_id="1" alignment="cc" text="5"/>
			</window>
			<window name="corner_bronze_4" model="corner_bronze_4" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_4" model="corner_silver_4" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_4" model="corner_gold_4" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_4" model="arrow_level_4" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_5" model="button_zakladka_5" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_5" model="button_zakladka_in_5" visible="false">
				<static name="label" helper="button_zakladka_in_5" font_id="0" alignment="cc" text="6"/>
			</button>
			<window name="button_zakladka_out_5" model="button_zakladka_out_5" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_5" font_id="1" alignment="cc" text="6"/>
			</window>
			<window name="corner_bronze_5" model="corner_bronze_5" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_5" model="corner_silver_5" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_5" model="corner_gold_5" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_5" model="arrow_level_5" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_6" model="button_zakladka_6" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_6" model="button_zakladka_in_6" visible="false">
				<static name="label" helper="button_zakladka_in_6" font_id="0" alignment="cc" text="7"/>
			</button>
			<window name="button_zakladka_out_6" model="button_zakladka_out_6" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_6" font_id="1" alignment="cc" text="7"/>
			</window>
			<window name="corner_bronze_6" model="corner_bronze_6" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_6" model="corner_silver_6" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_6" model="corner_gold_6" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_6" model="arrow_level_6" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_7" model="button_zakladka_7" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_7" model="button_zakladka_in_7" visible="false">
				<static name="label" helper="button_zakladka_in_7" font_id="0" alignment="cc" text="8"/>
			</button>
			<window name="button_zakladka_out_7" model="button_zakladka_out_7" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_7" font_id="1" alignment="cc" text="8"/>
			</window>
			<window name="corner_bronze_7" model="corner_bronze_7" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_7" model="corner_silver_7" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_7" model="corner_gold_7" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_7" model="arrow_level_7" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_8" model="button_zakladka_8" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_8" model="button_zakladka_in_8" visible="false">
				<static name="label" helper="button_zakladka_in_8" font_id="0" alignment="cc" text="9"/>
			</button>
			<window name="button_zakladka_out_8" model="button_zakladka_out_8" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_8" font_id="1" alignment="cc" text="9"/>
			</window>
			<window name="corner_bronze_8" model="corner_bronze_8" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_8" model="corner_silver_8" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_8" model="corner_gold_8" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_8" model="arrow_level_8" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_9" model="button_zakladka_9" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_9" model="button_zakladka_in_9" visible="false">
				<static name="label" helper="button_zakladka_in_9" font_id="0" alignment="cc" text="10"/>
			</button>
			<window name="button_zakladka_out_9" model="button_zakladka_out_9" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_9" font_id="1" alignment="cc" text="10"/>
			</window>
			<window name="corner_bronze_9" model="corner_bronze_9" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_9" model="corner_silver_9" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_9" model="corner_gold_9" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_9" model="arrow_level_9" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_10" model="button_zakladka_10" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_10" model="button_zakladka_in_10" visible="false">
				<static name="label" helper="button_zakladka_in_10" font_id="0" alignment="cc" text="11"/>
			</button>
			<window name="button_zakladka_out_10" model="button_zakladka_out_10" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_10" font_id="1" alignment="cc" text="11"/>
			</window>
			<window name="corner_bronze_10" model="corner_bronze_10" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_10" model="corner_silver_10" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_10" model="corner_gold_10" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_10" model="arrow_level_10" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_11" model="button_zakladka_11" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_11" model="button_zakladka_in_11" visible="false">
				<static name="label" helper="button_zakladka_in_11" font_id="0" alignment="cc" text="12"/>
			</button>
			<window name="button_zakladka_out_11" model="button_zakladka_out_11" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_11" font_id="1" alignment="cc" text="12"/>
			</window>
			<window name="corner_bronze_11" model="corner_bronze_11" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_11" model="corner_silver_11" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_11" model="corner_gold_11" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_11" model="arrow_level_11" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_12" model="button_zakladka_12" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_12" model="button_zakladka_in_12" visible="false">
				<static name="label" helper="button_zakladka_in_12" font_id="0" alignment="cc" text="13"/>
			</button>
			<window name="button_zakladka_out_12" model="button_zakladka_out_12" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_12" font_id="1" alignment="cc" text="13"/>
			</window>
			<window name="corner_bronze_12" model="corner_bronze_12" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_12" model="corner_silver_12" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_12" model="corner_gold_12" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_12" model="arrow_level_12" color="0.85 0.15 0.10 1" visible="false"/>
			<window name="button_zakladka_13" model="button_zakladka_13" color="0.55 0.35 0.20 1" visible="false"/>
			<button name="button_zakladka_in_13" model="button_zakladka_in_13" visible="false">
				<static name="label" helper="button_zakladka_in_13" font_id="0" alignment="cc" text="14"/>
			</button>
			<window name="button_zakladka_out_13" model="button_zakladka_out_13" color="1 0.9 0.6 1" visible="false">
				<static name="label" helper="button_zakladka_out_13" font_id="1" alignment="cc" text="14"/>
			</window>
			<window name="corner_bronze_13" model="corner_bronze_13" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="corner_silver_13" model="corner_silver_13" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="corner_gold_13" model="corner_gold_13" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="arrow_level_13" model="arrow_level_13" color="0.85 0.15 0.10 1" visible="false"/>
			<button name="back_button" model="back_button" select_sound="audio\game\button_select">
				<static name="label" helper="back_button_label" font_id="1" alignment="cc" text_id="BACK"/>
			</button>
			<button name="whitepaper" model="whitepaper" select_sound="audio\game\button_select">
				<static name="label" helper="whitepaper_label" font_id="0" alignment="cc" text_id="STAGE_MAP_NEWSPAPER"/>
			</button>
			<static name="newspaper_date" helper="newspaper_date_box" font_id="0" alignment="cc" color="0.25 0.15 0.05 1"/>
			<button name="trophy" model="trophy" select_sound="audio\game\button_select">
				<static name="label" helper="trophy_label" font_id="0" alignment="cc" text_id="STAGE_MAP_TROPHIES"/>
			</button>
			<button name="play_button" model="play_button" select_sound="audio\game\button_select">
				<static name="label" helper="play_button_label" font_id="1" alignment="cc" text_id="PLAY"/>
			</button>
			<button name="skip_button" model="skip_button" select_sound="audio\game\button_select"/>
			<static name="text_backa" helper="skip_button" font_id="0" alignment="cc" text_id="STAGE_MAP_SKIP"/>
		</form>
	</resource>
</resources>
