import { createElement, lazy, Suspense, type ComponentType } from 'react'

// An area's module that did not arrive (no connection, a page replaced by a
// newer build); the shell shows its own text for it, never the engine's.
// `retry` lets the next showing of the screen fetch anew.
export class AreaLoadFailure extends Error {
  retry: () => void = () => undefined
  constructor(cause: unknown) {
    super('area failed to load', { cause })
    this.name = 'AreaLoadFailure'
  }
}

// One business area's screens, fetched together the first time one of them
// is shown. A failed fetch stays failed (React would otherwise retry it on
// its own without end) until its `retry` is called from "Try again".
export function lazyArea<Area>(load: () => Promise<Area>) {
  let loading: Promise<Area> | null = null
  const loadOnce = (): Promise<Area> =>
    (loading ??= load().catch((error: unknown) => {
      loading = null
      throw new AreaLoadFailure(error)
    }))

  return function screenOf<Props extends object>(pick: (area: Area) => ComponentType<Props>): ComponentType<Props> {
    // lazy's type adds ref props that a generic Props cannot be shown to fit.
    const attempt = () =>
      lazy(async () => {
        try {
          return { default: pick(await loadOnce()) }
        } catch (error) {
          if (error instanceof AreaLoadFailure) {
            error.retry = () => {
              Current = attempt()
            }
          }
          throw error
        }
      }) as unknown as ComponentType<Props>
    let Current = attempt()
    return function AreaScreen(props: Props) {
      return createElement(Current, props)
    }
  }
}

// A lazily fetched part shown inside a screen (a dialog, a settings section):
// the screen stays as it is while the part arrives.
export function shownInside<Props extends object>(Part: ComponentType<Props>): ComponentType<Props> {
  return function InsideScreen(props: Props) {
    return createElement(Suspense, { fallback: null }, createElement(Part, props))
  }
}
