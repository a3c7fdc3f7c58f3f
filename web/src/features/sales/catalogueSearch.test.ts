import { describe, expect, it } from 'vitest'
import { filterProducts } from '../../platform/storage/catalogueStore.ts'
import { prepareCatalogueSearch } from './catalogueSearch.ts'

const products = [
  { id: 1, description: 'Golden Rice 5kg', code: 'P001', manufacturer: 'Olam', category: 'Rice' },
  { id: 2, name: 'Sugar cubes', code: 'P002', genericName: 'sugar', category: 'Baking' },
  { id: 3, description: 'Milk', code: 'M-77', barcode: '5012345', manufacturer: 'Chi', productType: 'Service' },
]

describe('catalogue search', () => {
  it('finds what the plain filter finds, keystroke by keystroke, forward and back', () => {
    const { search } = prepareCatalogueSearch(products)
    for (const text of ['g', 'go', 'gol', 'go', 'p00', 'p002', '', 'SERV', '5012', 'olam', 'ricep', 'x']) {
      expect(search(text).map((product) => product.id)).toEqual(filterProducts(products, { searchQuery: text }).map((product) => product.id))
    }
  })

  it('does not match across two fields', () => {
    expect(prepareCatalogueSearch(products).search('5kgp0')).toEqual([])
  })
})
