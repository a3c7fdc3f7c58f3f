import { createElement } from 'react'
import type { ScreenDeclaration } from '../platform/routing/screenDeclaration.ts'
import { BrowserSalesGate } from './BrowserSalesGate.tsx'

// Every selling screen behind the browser-sales gate.
export const guardedForBrowsers = (screens: readonly ScreenDeclaration[]): ScreenDeclaration[] =>
  screens.map((declaration) => ({
    ...declaration,
    screen: function GuardedSalesScreen() {
      return createElement(BrowserSalesGate, { Screen: declaration.screen })
    },
  }))
