import { queryOptions } from '@tanstack/react-query'
import { ProductionService } from './productionService.ts'
import { formulaKeys, productionKeys } from './queryKeys.ts'

// The query options of the production area's reads.
export const ProductionQueries = {
  batches: () => queryOptions({ queryKey: productionKeys.lists(), queryFn: () => ProductionService.getProductions() }),
  batch: (id: number) => queryOptions({ ...ProductionService.getProduction.query(productionKeys.detail(id), { params: id }), retry: false }),
  formulas: () => queryOptions({ ...ProductionService.getFormulas.query(formulaKeys.lists()), retry: false }),
  formula: (productId: number) => queryOptions({ ...ProductionService.getFormula.query(formulaKeys.detail(productId), { params: productId }), retry: false }),
  producibleProducts: () => queryOptions({ ...ProductionService.getProducibleProducts.query(formulaKeys.list('products')), retry: false }),
  rawMaterials: () => queryOptions({ ...ProductionService.getRawMaterials.query(formulaKeys.list('materials')), retry: false }),
}
