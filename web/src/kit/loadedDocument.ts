// A document saved whole (a settings document, a replace-all list) may be
// saved only from what loaded: after a failed load there is nothing the page
// may write back, while a load that found nothing starts from the defaults.

export type LoadedDocument<T> =
  | { state: 'loading' }
  | { state: 'failed'; error: unknown }
  // `fromDefaults`: the service holds no document yet; this is the default one.
  | { state: 'loaded'; document: T; fromDefaults: boolean }

export interface DocumentLoad<T> {
  status: 'pending' | 'error' | 'success'
  data?: T | null
  error?: unknown
}

export function loadedDocumentOf<T>(load: DocumentLoad<T>, defaults: () => T): LoadedDocument<T> {
  if (load.status === 'pending') return { state: 'loading' }
  if (load.status === 'error') return { state: 'failed', error: load.error }
  return load.data === null || load.data === undefined ? { state: 'loaded', document: defaults(), fromDefaults: true } : { state: 'loaded', document: load.data, fromDefaults: false }
}

export const canSaveDocument = (document: LoadedDocument<unknown>): document is Extract<LoadedDocument<unknown>, { state: 'loaded' }> => document.state === 'loaded'
