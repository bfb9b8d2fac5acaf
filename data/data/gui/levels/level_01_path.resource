<?xml version="1.0" encoding="UTF-8"?>
<!-- The path picture of the first level: a frame of four bars around
     the board, faded in as the level opens. -->
<resources>
	<resource name="gui\levels\level_01_path" type="form">
		<models>
			<model name="top" quad="308 572 408 8"/>
			<model name="bottom" quad="308 188 408 8"/>
			<model name="left" quad="308 188 8 392"/>
			<model name="right" quad="708 188 8 392"/>
		</models>
		<shaders>
			<shader name="top" diffuse="textures\white"/>
			<shader name="bottom" diffuse="textures\white"/>
			<shader name="left" diffuse="textures\white"/>
			<shader name="right" diffuse="textures\white"/>
		</shaders>
		<form>
			<window name="top" model="top" color="0.9 0.75 0.4 1"/>
			<window name="bottom" model="bottom" color="0.9 0.75 0.4 1"/>
			<window name="left" model="left" color="0.9 0.75 0.4 1"/>
			<window name="right" model="right" color="0.9 0.75 0.4 1"/>
		</form>
	</resource>
</resources>
