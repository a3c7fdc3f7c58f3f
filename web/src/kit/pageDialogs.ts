import { useSyncExternalStore } from 'react'

// The page's own questions and messages, asked in the kit's dialog instead of
// the engine's confirm and alert boxes (which show the page's address).

export interface PageQuestion {
  id: number
  title: string
  message: string
  confirmLabel: string
  // A message only: one button.
  tellOnly: boolean
  answer: (yes: boolean) => void
}

let asked: readonly PageQuestion[] = []
const listeners = new Set<() => void>()
let counter = 0

function publish(next: readonly PageQuestion[]): void {
  asked = next
  for (const listener of listeners) listener()
}

function put(question: Omit<PageQuestion, 'id' | 'answer'>): Promise<boolean> {
  counter += 1
  const id = counter
  return new Promise((resolve) => {
    publish([...asked, { ...question, id, answer: (yes) => {
      publish(asked.filter((entry) => entry.id !== id))
      resolve(yes)
    } }])
  })
}

// Resolves true when the user confirms, false when they cancel or close it.
export const askConfirm = (title: string, message: string, confirmLabel = 'Continue'): Promise<boolean> => put({ title, message, confirmLabel, tellOnly: false })

export const tellUser = async (title: string, message: string): Promise<void> => {
  await put({ title, message, confirmLabel: 'OK', tellOnly: true })
}

export function usePageQuestions(): readonly PageQuestion[] {
  return useSyncExternalStore(
    (listener) => {
      listeners.add(listener)
      return () => listeners.delete(listener)
    },
    () => asked,
  )
}
