#pragma once
// The drawing order of a side's components: later ones are drawn over
// earlier ones, and a component can only be laid out on components drawn
// before it. Moving a component in the order keeps that rule by anchoring a
// component that would come before its own origin to the card instead,
// where it was last drawn.

// Anchors component n's X and Y to component origem of the side, keeping
// it where it was last drawn (LayoutComponentes must hold the side's last
// drawing); the placement rules stay as they were.
void ProcVincularXY(int lado, int n, int origem);

// Moves the side's current component to position posicao (clamped to
// 2..last) one step at a time; the current index follows it. Whenever two
// neighbours swap and the one that moves back is laid out on the one that
// moves forward, its X/Y is anchored to the card and a size taken from it
// becomes "Informado" and unlocked. Nothing when the apply gate refuses;
// otherwise the project is marked modified.
void ProcMoverOrdemComponente(int lado, int posicao);
