<?xml version="1.0" encoding="UTF-8"?>
<!-- The trophy room over the whole screen: ten pedestals "inactive_<i>" in
     two rows, and on each a bronze, silver and gold cup "<kind>_<i>", each
     with a model of its own, since a reveal plays it alone. The reveal
     scene ("object" "trophy") grows in, waits and shrinks away again;
     a cup grows onto its pedestal and stays. The reveal's title and text
     lie on the band above the cups and stay there as its caption. The
     room's "stand" is one frame, and puts every cup at its full size:
     every state here is finite but the looping "wait" -->
<resources>
	<resource name="gui\trophy_room\trophy_room" type="form">
		<models>
			<model name="room" quad="0 0 1024 768">
				<state name="stand" frames="0 0" speed="0.25"/>
			</model>
			<model name="title_box" quad="262 700 500 48"/>
			<model name="inactive_0" quad="92 400 140 70"/>
			<model name="inactive_1" quad="268 400 140 70"/>
			<model name="inactive_2" quad="444 400 140 70"/>
			<model name="inactive_3" quad="620 400 140 70"/>
			<model name="inactive_4" quad="796 400 140 70"/>
			<model name="inactive_5" quad="92 170 140 70"/>
			<model name="inactive_6" quad="268 170 140 70"/>
			<model name="inactive_7" quad="444 170 140 70"/>
			<model name="inactive_8" quad="620 170 140 70"/>
			<model name="inactive_9" quad="796 170 140 70"/>
			<model name="bronze_0" quad="112 464 100 120" grow="152 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="bronze_1" quad="288 464 100 120" grow="328 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="bronze_2" quad="464 464 100 120" grow="504 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="bronze_3" quad="640 464 100 120" grow="680 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="bronze_4" quad="816 464 100 120" grow="856 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="bronze_5" quad="112 234 100 120" grow="152 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="bronze_6" quad="288 234 100 120" grow="328 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="bronze_7" quad="464 234 100 120" grow="504 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="bronze_8" quad="640 234 100 120" grow="680 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="bronze_9" quad="816 234 100 120" grow="856 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="silver_0" quad="112 464 100 120" grow="152 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="silver_1" quad="288 464 100 120" grow="328 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="silver_2" quad="464 464 100 120" grow="504 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="silver_3" quad="640 464 100 120" grow="680 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="silver_4" quad="816 464 100 120" grow="856 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="silver_5" quad="112 234 100 120" grow="152 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="silver_6" quad="288 234 100 120" grow="328 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="silver_7" quad="464 234 100 120" grow="504 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="silver_8" quad="640 234 100 120" grow="680 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="silver_9" quad="816 234 100 120" grow="856 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="gold_0" quad="112 464 100 120" grow="152 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="gold_1" quad="288 464 100 120" grow="328 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="gold_2" quad="464 464 100 120" grow="504 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="gold_3" quad="640 464 100 120" grow="680 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="gold_4" quad="816 464 100 120" grow="856 464 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="gold_5" quad="112 234 100 120" grow="152 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="gold_6" quad="288 234 100 120" grow="328 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="gold_7" quad="464 234 100 120" grow="504 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="gold_8" quad="640 234 100 120" grow="680 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="gold_9" quad="816 234 100 120" grow="856 234 20 24">
				<state name="stand" frames="1 1" speed="0.25"/>
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 1" speed="0.25"/>
			</model>
			<model name="reveal_panel" quad="212 588 600 104" grow="487 615 50 50" grow_back="true">
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 2" speed="0.4"/>
			</model>
			<model name="reveal_shine" quad="96 592 96 96" grow="134 630 20 20" grow_back="true">
				<state name="show" frames="0 1" speed="0.5"/>
				<state name="wait" frames="1 1" speed="0.5"/>
				<state name="hide" frames="1 2" speed="0.4"/>
			</model>
			<model name="title_text_box" quad="232 640 560 44"/>
			<model name="text_0_box" quad="232 596 560 40"/>
			<model name="back_button" quad="832 30 160 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="room" diffuse="textures\trophy_room" clamp="true"/>
			<shader name="inactive_0" diffuse="textures\trophy_stand" opacity="textures\trophy_stand_mask"/>
			<shader name="inactive_1" diffuse="textures\trophy_stand" opacity="textures\trophy_stand_mask"/>
			<shader name="inactive_2" diffuse="textures\trophy_stand" opacity="textures\trophy_stand_mask"/>
			<shader name="inactive_3" diffuse="textures\trophy_stand" opacity="textures\trophy_stand_mask"/>
			<shader name="inactive_4" diffuse="textures\trophy_stand" opacity="textures\trophy_stand_mask"/>
			<shader name="inactive_5" diffuse="textures\trophy_stand" opacity="textures\trophy_stand_mask"/>
			<shader name="inactive_6" diffuse="textures\trophy_stand" opacity="textures\trophy_stand_mask"/>
			<shader name="inactive_7" diffuse="textures\trophy_stand" opacity="textures\trophy_stand_mask"/>
			<shader name="inactive_8" diffuse="textures\trophy_stand" opacity="textures\trophy_stand_mask"/>
			<shader name="inactive_9" diffuse="textures\trophy_stand" opacity="textures\trophy_stand_mask"/>
			<shader name="bronze_0" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="bronze_1" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="bronze_2" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="bronze_3" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="bronze_4" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="bronze_5" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="bronze_6" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="bronze_7" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="bronze_8" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="bronze_9" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="silver_0" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="silver_1" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="silver_2" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="silver_3" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="silver_4" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="silver_5" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="silver_6" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="silver_7" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="silver_8" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="silver_9" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="gold_0" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="gold_1" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="gold_2" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="gold_3" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="gold_4" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="gold_5" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="gold_6" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="gold_7" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="gold_8" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="gold_9" diffuse="textures\trophy_cup" opacity="textures\trophy_cup_mask"/>
			<shader name="reveal_panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="reveal_shine" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="back_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="room" model="room"/>
			<static name="title" helper="title_box" font_id="1" alignment="cc" text_id="TROPHY_ROOM_TITLE"/>
			<window name="inactive_0" model="inactive_0"/>
			<window name="inactive_1" model="inactive_1"/>
			<window name="inactive_2" model="inactive_2"/>
			<window name="inactive_3" model="inactive_3"/>
			<window name="inactive_4" model="inactive_4"/>
			<window name="inactive_5" model="inactive_5"/>
			<window name="inactive_6" model="inactive_6"/>
			<window name="inactive_7" model="inactive_7"/>
			<window name="inactive_8" model="inactive_8"/>
			<window name="inactive_9" model="inactive_9"/>
			<window name="bronze_0" model="bronze_0" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="bronze_1" model="bronze_1" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="bronze_2" model="bronze_2" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="bronze_3" model="bronze_3" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="bronze_4" model="bronze_4" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="bronze_5" model="bronze_5" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="bronze_6" model="bronze_6" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="bronze_7" model="bronze_7" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="bronze_8" model="bronze_8" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="bronze_9" model="bronze_9" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="silver_0" model="silver_0" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="silver_1" model="silver_1" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="silver_2" model="silver_2" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="silver_3" model="silver_3" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="silver_4" model="silver_4" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="silver_5" model="silver_5" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="silver_6" model="silver_6" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="silver_7" model="silver_7" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="silver_8" model="silver_8" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="silver_9" model="silver_9" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="gold_0" model="gold_0" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="gold_1" model="gold_1" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="gold_2" model="gold_2" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="gold_3" model="gold_3" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="gold_4" model="gold_4" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="gold_5" model="gold_5" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="gold_6" model="gold_6" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="gold_7" model="gold_7" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="gold_8" model="gold_8" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="gold_9" model="gold_9" color="1.00 0.82 0.20 1" visible="false"/>
			<window name="reveal_panel" object="trophy" model="reveal_panel" visible="false"/>
			<window name="reveal_shine" object="trophy" model="reveal_shine" visible="false"/>
			<static name="title_text" helper="title_text_box" font_id="1" alignment="cc"/>
			<static name="text_0" helper="text_0_box" font_id="0" alignment="cc"/>
			<button name="back_button" model="back_button" select_sound="audio\game\button_select"/>
			<static name="text_back" helper="back_button" font_id="1" alignment="cc" text_id="TROPHY_ROOM_BACK"/>
		</form>
	</resource>
</resources>
