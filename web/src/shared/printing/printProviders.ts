// The print purposes and the providers each may print through: the contract's ids.

export const PrintPurposes = ['receipt', 'label', 'office'] as const
export type PrintPurpose = (typeof PrintPurposes)[number]

export const PrintProviders = [
  { value: 'webview2', purposes: ['receipt', 'label', 'office'] },
  { value: 'windows-gdi', purposes: ['receipt', 'label', 'office'] },
  { value: 'escpos', purposes: ['receipt', 'label'] },
] as const satisfies readonly { value: string; purposes: readonly PrintPurpose[] }[]
export type PrintProvider = (typeof PrintProviders)[number]['value']
