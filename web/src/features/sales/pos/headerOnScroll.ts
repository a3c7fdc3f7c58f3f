// Whether the selling screen's header shows on a narrow screen, from the
// scroll positions: it hides after a scroll down of more than 50 px and shows
// again after a scroll up of more than 10 px, and always near the top.

export interface HeaderScroll {
  hidden: boolean
  // Where the current run of scrolling began: the lowest point since the
  // header showed, or the highest since it hid.
  anchor: number
}

export const HeaderShown: HeaderScroll = { hidden: false, anchor: 0 }

const HideAfterPx = 50
const ShowAfterPx = 10
const TopPx = 100

export function headerAfterScroll(state: HeaderScroll, position: number): HeaderScroll {
  if (position <= TopPx) return { hidden: false, anchor: position }
  if (state.hidden) {
    if (position > state.anchor) return { hidden: true, anchor: position }
    return state.anchor - position > ShowAfterPx ? { hidden: false, anchor: position } : state
  }
  if (position < state.anchor) return { hidden: false, anchor: position }
  return position - state.anchor > HideAfterPx ? { hidden: true, anchor: position } : state
}
