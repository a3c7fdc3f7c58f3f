import { keyFamily } from '../../platform/query/keyFamily.ts'

export const formulaKeys = keyFamily('product-formulas')
export const productionKeys = keyFamily('productions')
