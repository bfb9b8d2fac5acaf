<?xml version="1.0" encoding="UTF-8"?>
<!-- Combo pop-up 1 over the board: it grows in and shows the chain's text and
     points while its glow plays the finite "working" state; then it goes,
     so it closes itself. -->
<resources>
	<resource name="gui\windows\combo_1" type="form">
		<models>
			<model name="combo_panel_1" quad="432 400 360 110" grow="612 455 2 2">
				<state name="appear" frames="0 1" speed="0.2"/>
				<state name="disappear" frames="1 1" speed="0.2"/>
			</model>
			<model name="combo_glow_1" quad="432 400 360 110" grow="440 408 344 94" order="1">
				<state name="working" frames="0 1" speed="1.2"/>
			</model>
			<model name="combo_box_1" quad="442 456 340 44"/>
			<model name="combo_score_box_1" quad="442 410 340 40"/>
		</models>
		<shaders>
			<shader name="combo_panel_1" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="combo_glow_1" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
			<window name="panel" model="combo_panel_1"/>
			<window name="glow" model="combo_glow_1"/>
			<static name="combo" helper="combo_box_1" font_id="1" alignment="cc" text=""/>
			<static name="combo_score" helper="combo_score_box_1" font_id="1" alignment="cc" text=""/>
		</form>
	</resource>
</resources>
