import { loadCart, loadPricing, saveDraft, saveLines, saveRecalled, type CartPricing } from './cartStorage.ts'
import { afterPaint } from '../../../platform/runtime/afterPaint.ts'
import { EmptyCart, type CartState } from './cartState.ts'

// One cart per cart key, held in memory for the page's life and written to the
// device data area after every change of its lines or recalled document.

export interface CartStoreOptions {
  // The pro-forma screen keeps a draft with its pricing; a draft of another
  // user scope is discarded when it loads.
  draft?: { scope: string } | null
}

export interface CartStore {
  readonly cartKey: string
  readonly draftScope: string | null
  getState: () => CartState
  subscribe: (listener: () => void) => () => void
  // Replaces the state; lines and recalled document are written back.
  update: (change: (state: CartState) => CartState) => void
  // Loads what the device kept, unless the cart changed first (a document
  // handed over by navigation wins over the stored cart).
  hydrate: () => Promise<void>
  pricing: () => CartPricing | null
  setPricing: (pricing: CartPricing | null) => void
  // Resolves once every write so far has reached the device.
  flushed: () => Promise<void>
}

// `earlierWrites`: those of a store this one replaces for the same key (a
// document handed over before the screen's own store opened); it loads after them.
export function createCartStore(cartKey: string, options: CartStoreOptions = {}, earlierWrites: Promise<void> = Promise.resolve()): CartStore {
  let state: CartState = EmptyCart
  let pricing: CartPricing | null = null
  let changedBeforeHydration = false
  let writing: Promise<void> = Promise.resolve()
  const listeners = new Set<() => void>()
  const current = () => state

  const publish = () => {
    for (const listener of listeners) listener()
  }

  // Writes run one after another so an older cart never lands after a newer
  // one, each once the change is on screen.
  const persist = (previous: CartState) => {
    const next = state
    const linesChanged = previous.lines !== next.lines
    const recalledChanged = previous.recalled !== next.recalled
    if (!linesChanged && !recalledChanged) return
    writing = writing.then(async () => {
      await afterPaint()
      if (options.draft && pricing) {
        await saveDraft(cartKey, next.lines, pricing, next.recalled)
        return
      }
      if (linesChanged) await saveLines(cartKey, next.lines)
      if (recalledChanged) await saveRecalled(cartKey, next.recalled)
    })
  }

  return {
    cartKey,
    draftScope: options.draft?.scope ?? null,
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener)
      return () => listeners.delete(listener)
    },
    update(change) {
      const previous = state
      state = change(state)
      if (state === previous) return
      if (!state.hydrated) changedBeforeHydration = true
      persist(previous)
      publish()
    },
    async hydrate() {
      if (state.hydrated) return
      await earlierWrites
      const [stored, storedPricing] = await Promise.all([loadCart(cartKey), options.draft ? loadPricing(cartKey) : Promise.resolve(null)])
      // Another load may have finished meanwhile.
      if (current().hydrated) return
      const foreign = options.draft && storedPricing !== null && storedPricing.scope !== options.draft.scope
      if (changedBeforeHydration || foreign) state = { ...state, hydrated: true }
      else {
        pricing = storedPricing
        state = { ...state, lines: stored.lines, recalled: stored.recalled, hydrated: true }
      }
      publish()
    },
    pricing: () => pricing,
    setPricing(next) {
      pricing = next
      // A new snapshot, so the screen reads the new pricing.
      state = { ...state }
      if (options.draft && next) {
        const current = state
        writing = writing.then(() => saveDraft(cartKey, current.lines, next, current.recalled))
      }
      publish()
    },
    flushed: () => writing,
  }
}

const stores = new Map<string, CartStore>()

// A draft held for another user scope (another user signed in) is not reused.
export function cartStoreFor(cartKey: string, options: CartStoreOptions = {}): CartStore {
  const held = stores.get(cartKey)
  if (held && held.draftScope === (options.draft?.scope ?? null)) return held
  const store = createCartStore(cartKey, options, held?.flushed())
  stores.set(cartKey, store)
  return store
}

// For tests and sign-out: forget the carts held in memory (what the device kept stays).
export function forgetCartStores(): void {
  stores.clear()
}
