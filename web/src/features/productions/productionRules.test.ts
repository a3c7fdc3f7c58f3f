import { describe, expect, it } from 'vitest'
import { batchMatches, materialPlan, statusClass, statusText, yieldText } from './batchRules.ts'
import { canSaveDraft, formulaBody, formulaMatches, materialsText, newDraft, withMaterial } from './formulaRules.ts'
import { ProductFormula, ProductionBatch } from './productionService.ts'

const formula = (outputQuantity: number) =>
  ProductFormula.parse({ productId: 201, code: 'BRD-L', description: 'Bread loaf', unit: 'Pcs', outputQuantity, materials: [{ productId: 301, code: 'FLR', description: 'Flour', unit: 'Kg', quantity: 1.5 }] })

const Flour = { productId: 301, code: 'FLR', description: 'Flour', unit: 'Kg' }
const Yeast = { productId: 302, code: 'YST', description: 'Yeast', unit: 'g' }

describe('the material plan of a batch', () => {
  it.each([
    [4, 10, '3.75 Kg'],
    [4, 3, '1.125 Kg'],
    [3, 1, '0.5 Kg'],
    [7, 1, '0.2143 Kg'],
    [0, 10, '0 Kg'],
  ])('a formula yielding %s with 1.5 of a material, planned for %s, requires %s', (output, planned, required) => {
    expect(materialPlan(formula(output), planned)).toEqual([{ productId: 301, description: 'Flour', required }])
  })
})

describe('a formula being edited', () => {
  it('keeps one line with the last quantity when a material is added twice', () => {
    const draft = withMaterial(withMaterial(withMaterial(newDraft(), Flour, 2), Yeast, 10), Flour, 1.5)
    expect(draft.materials.map((line) => [line.description, line.quantity])).toEqual([['Flour', 1.5], ['Yeast', 10]])
  })

  it.each([
    ['no material chosen', undefined, 2],
    ['a quantity of 0', Flour, 0],
    ['no quantity', Flour, Number.NaN],
  ])('adds no line for %s', (_case, material, quantity) => {
    expect(withMaterial(newDraft(), material, quantity).materials).toEqual([])
  })

  it('starts at an output of 1 and is saved only with a product, an output above 0 and a material', () => {
    const draft = withMaterial({ ...newDraft(), productId: 201 }, Flour, 0.0001)
    expect(newDraft()).toEqual({ productId: null, outputQuantity: 1, materials: [] })
    expect(canSaveDraft(draft)).toBe(true)
    expect(formulaBody(draft)).toEqual({ productId: 201, outputQuantity: 1, materials: [{ productId: 301, quantity: 0.0001 }] })
    expect(canSaveDraft({ ...draft, productId: null })).toBe(false)
    expect(canSaveDraft({ ...draft, outputQuantity: 0 })).toBe(false)
    expect(canSaveDraft({ ...draft, materials: [] })).toBe(false)
    expect(formulaBody({ ...draft, materials: [] })).toBeNull()
  })
})

describe('the lists', () => {
  it('finds a formula by the name of one of its materials and shows its materials in a line', () => {
    const bread = ProductFormula.parse({ ...formula(4), materials: [{ ...Flour, quantity: 1.5 }, { ...Yeast, quantity: 20 }] })
    expect(formulaMatches(bread, 'yeas')).toBe(true)
    expect(formulaMatches(bread, 'sugar')).toBe(false)
    expect(materialsText(bread)).toBe('1.5 Kg Flour, 20 g Yeast')
  })

  it.each([
    [{ statusId: 1, status: 'InProgress' }, 'In Progress', 'in-progress'],
    [{ statusId: 0, status: 'Pending' }, 'Pending', 'pending'],
    [{ statusId: 5, status: 'OnHoldForQA' }, 'On Hold For QA', 'on-hold-for-qa'],
    [{ statusId: 2, status: '' }, 'Complete', 'complete'],
  ])('shows the status %o as "%s" with the class %s', (batch, text, className) => {
    expect(statusText(batch)).toBe(text)
    expect(statusClass(batch)).toBe(className)
  })

  it('finds a batch by its status text and shows a missing yield as a dash', () => {
    const batch = ProductionBatch.parse({ id: 8, batchNo: 'PRD-0008', description: 'Cakes', statusId: 1, status: 'InProgress' })
    expect(batchMatches(batch, 'in progress')).toBe(true)
    expect(batchMatches(batch, 'prd-0008')).toBe(true)
    expect(batchMatches(batch, 'complete')).toBe(false)
    expect([yieldText(null), yieldText(95), yieldText(97.5)]).toEqual(['—', '95%', '97.5%'])
  })
})

