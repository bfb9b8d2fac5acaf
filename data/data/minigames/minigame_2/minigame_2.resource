<?xml version="1.0" encoding="UTF-8"?>
<!-- Mini-game 2: three pictures under two covers that open upwards and
     downwards ("up" grows from the closed cover to a thin strip), and a panel
     of sixteen numbered icons, each an "off" look and an "on" look on the
     same place. A picture shows one cell of a 4 x 4 grid of its texture:
     picture p is cell p. -->
<resources>
	<resource name="minigames\minigame_2\minigame_2" type="form">
		<models>
			<model name="back" quad="0 0 1024 768"/>
			<model name="picture_0" quad="282 420 140 140"/>
			<model name="picture_1" quad="442 420 140 140"/>
			<model name="picture_2" quad="602 420 140 140"/>
			<model name="cover_top" quad="272 558 480 4" grow="272 490 480 72">
				<state name="up" frames="0 1" speed="0.4"/>
			</model>
			<model name="cover_bottom" quad="272 416 480 4" grow="272 416 480 74">
				<state name="up" frames="0 1" speed="0.4"/>
			</model>
			<model name="icon_0_off" quad="152 250 80 80"/>
			<model name="icon_0_on" quad="152 250 80 80"/>
			<model name="icon_1_off" quad="242 250 80 80"/>
			<model name="icon_1_on" quad="242 250 80 80"/>
			<model name="icon_2_off" quad="332 250 80 80"/>
			<model name="icon_2_on" quad="332 250 80 80"/>
			<model name="icon_3_off" quad="422 250 80 80"/>
			<model name="icon_3_on" quad="422 250 80 80"/>
			<model name="icon_4_off" quad="512 250 80 80"/>
			<model name="icon_4_on" quad="512 250 80 80"/>
			<model name="icon_5_off" quad="602 250 80 80"/>
			<model name="icon_5_on" quad="602 250 80 80"/>
			<model name="icon_6_off" quad="692 250 80 80"/>
			<model name="icon_6_on" quad="692 250 80 80"/>
			<model name="icon_7_off" quad="782 250 80 80"/>
			<model name="icon_7_on" quad="782 250 80 80"/>
			<model name="icon_8_off" quad="152 160 80 80"/>
			<model name="icon_8_on" quad="152 160 80 80"/>
			<model name="icon_9_off" quad="242 160 80 80"/>
			<model name="icon_9_on" quad="242 160 80 80"/>
			<model name="icon_10_off" quad="332 160 80 80"/>
			<model name="icon_10_on" quad="332 160 80 80"/>
			<model name="icon_11_off" quad="422 160 80 80"/>
			<model name="icon_11_on" quad="422 160 80 80"/>
			<model name="icon_12_off" quad="512 160 80 80"/>
			<model name="icon_12_on" quad="512 160 80 80"/>
			<model name="icon_13_off" quad="602 160 80 80"/>
			<model name="icon_13_on" quad="602 160 80 80"/>
			<model name="icon_14_off" quad="692 160 80 80"/>
			<model name="icon_14_on" quad="692 160 80 80"/>
			<model name="icon_15_off" quad="782 160 80 80"/>
			<model name="icon_15_on" quad="782 160 80 80"/>
			<model name="back_button" quad="852 24 150 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="back" diffuse="textures\backdrop"/>
			<shader name="picture_0" diffuse="textures\rings" sanim="SSAT_NET" swidth="4" sheight="4" sfcount="16" sspeed="0"/>
			<shader name="picture_1" diffuse="textures\rings" sanim="SSAT_NET" swidth="4" sheight="4" sfcount="16" sspeed="0"/>
			<shader name="picture_2" diffuse="textures\rings" sanim="SSAT_NET" swidth="4" sheight="4" sfcount="16" sspeed="0"/>
			<shader name="cover_top" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="cover_bottom" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="icon_0_off" diffuse="textures\white"/>
			<shader name="icon_0_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_1_off" diffuse="textures\white"/>
			<shader name="icon_1_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_2_off" diffuse="textures\white"/>
			<shader name="icon_2_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_3_off" diffuse="textures\white"/>
			<shader name="icon_3_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_4_off" diffuse="textures\white"/>
			<shader name="icon_4_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_5_off" diffuse="textures\white"/>
			<shader name="icon_5_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_6_off" diffuse="textures\white"/>
			<shader name="icon_6_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_7_off" diffuse="textures\white"/>
			<shader name="icon_7_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_8_off" diffuse="textures\white"/>
			<shader name="icon_8_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_9_off" diffuse="textures\white"/>
			<shader name="icon_9_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_10_off" diffuse="textures\white"/>
			<shader name="icon_10_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_11_off" diffuse="textures\white"/>
			<shader name="icon_11_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_12_off" diffuse="textures\white"/>
			<shader name="icon_12_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_13_off" diffuse="textures\white"/>
			<shader name="icon_13_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_14_off" diffuse="textures\white"/>
			<shader name="icon_14_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="icon_15_off" diffuse="textures\white"/>
			<shader name="icon_15_on" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="back_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="back" model="back"/>
			<window name="picture_0" model="picture_0"/>
			<window name="picture_1" model="picture_1"/>
			<window name="picture_2" model="picture_2"/>
			<window name="cover_top" model="cover_top"/>
			<window name="cover_bottom" model="cover_bottom"/>
			<window name="icon_0_off" model="icon_0_off">
				<static name="label" helper="icon_0_off" font_id="1" alignment="cc" text="1"/>
			</window>
			<window name="icon_0_on" model="icon_0_on">
				<static name="label" helper="icon_0_on" font_id="1" alignment="cc" text="1"/>
			</window>
			<window name="icon_1_off" model="icon_1_off">
				<static name="label" helper="icon_1_off" font_id="1" alignment="cc" text="2"/>
			</window>
			<window name="icon_1_on" model="icon_1_on">
				<static name="label" helper="icon_1_on" font_id="1" alignment="cc" text="2"/>
			</window>
			<window name="icon_2_off" model="icon_2_off">
				<static name="label" helper="icon_2_off" font_id="1" alignment="cc" text="3"/>
			</window>
			<window name="icon_2_on" model="icon_2_on">
				<static name="label" helper="icon_2_on" font_id="1" alignment="cc" text="3"/>
			</window>
			<window name="icon_3_off" model="icon_3_off">
				<static name="label" helper="icon_3_off" font_id="1" alignment="cc" text="4"/>
			</window>
			<window name="icon_3_on" model="icon_3_on">
				<static name="label" helper="icon_3_on" font_id="1" alignment="cc" text="4"/>
			</window>
			<window name="icon_4_off" model="icon_4_off">
				<static name="label" helper="icon_4_off" font_id="1" alignment="cc" text="5"/>
			</window>
			<window name="icon_4_on" model="icon_4_on">
				<static name="label" helper="icon_4_on" font_id="1" alignment="cc" text="5"/>
			</window>
			<window name="icon_5_off" model="icon_5_off">
				<static name="label" helper="icon_5_off" font_id="1" alignment="cc" text="6"/>
			</window>
			<window name="icon_5_on" model="icon_5_on">
				<static name="label" helper="icon_5_on" font_id="1" alignment="cc" text="6"/>
			</window>
			<window name="icon_6_off" model="icon_6_off">
				<static name="label" helper="icon_6_off" font_id="1" alignment="cc" text="7"/>
			</window>
			<window name="icon_6_on" model="icon_6_on">
				<static name="label" helper="icon_6_on" font_id="1" alignment="cc" text="7"/>
			</window>
			<window name="icon_7_off" model="icon_7_off">
				<static name="label" helper="icon_7_off" font_id="1" alignment="cc" text="8"/>
			</window>
			<window name="icon_7_on" model="icon_7_on">
				<static name="label" helper="icon_7_on" font_id="1" alignment="cc" text="8"/>
			</window>
			<window name="icon_8_off" model="icon_8_off">
				<static name="label" helper="icon_8_off" font_id="1" alignment="cc" text="9"/>
			</window>
			<window name="icon_8_on" model="icon_8_on">
				<static name="label" helper="icon_8_on" font_id="1" alignment="cc" text="9"/>
			</window>
			<window name="icon_9_off" model="icon_9_off">
				<static name="label" helper="icon_9_off" font_id="1" alignment="cc" text="10"/>
			</window>
			<window name="icon_9_on" model="icon_9_on">
				<static name="label" helper="icon_9_on" font_id="1" alignment="cc" text="10"/>
			</window>
			<window name="icon_10_off" model="icon_10_off">
				<static name="label" helper="icon_10_off" font_id="1" alignment="cc" text="11"/>
			</window>
			<window name="icon_10_on" model="icon_10_on">
				<static name="label" helper="icon_10_on" font_id="1" alignment="cc" text="11"/>
			</window>
			<window name="icon_11_off" model="icon_11_off">
				<static name="label" helper="icon_11_off" font_id="1" alignment="cc" text="12"/>
			</window>
			<window name="icon_11_on" model="icon_11_on">
				<static name="label" helper="icon_11_on" font_id="1" alignment="cc" text="12"/>
			</window>
			<window name="icon_12_off" model="icon_12_off">
				<static name="label" helper="icon_12_off" font_id="1" alignment="cc" text="13"/>
			</window>
			<window name="icon_12_on" model="icon_12_on">
				<static name="label" helper="icon_12_on" font_id="1" alignment="cc" text="13"/>
			</window>
			<window name="icon_13_off" model="icon_13_off">
				<static name="label" helper="icon_13_off" font_id="1" alignment="cc" text="14"/>
			</window>
			<window name="icon_13_on" model="icon_13_on">
				<static name="label" helper="icon_13_on" font_id="1" alignment="cc" text="14"/>
			</window>
			<window name="icon_14_off" model="icon_14_off">
				<static name="label" helper="icon_14_off" font_id="1" alignment="cc" text="15"/>
			</window>
			<window name="icon_14_on" model="icon_14_on">
				<static name="label" helper="icon_14_on" font_id="1" alignment="cc" text="15"/>
			</window>
			<window name="icon_15_off" model="icon_15_off">
				<static name="label" helper="icon_15_off" font_id="1" alignment="cc" text="16"/>
			</window>
			<window name="icon_15_on" model="icon_15_on">
				<static name="label" helper="icon_15_on" font_id="1" alignment="cc" text="16"/>
			</window>
			<button name="back_button" model="back_button" select_sound="audio\game\button_select">
				<static name="label" helper="back_button" font_id="1" alignment="cc" text_id="MINIGAME_BACK"/>
			</button>
		</form>
	</resource>
</resources>
