import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { ProductService } from './productService.ts'
import { classificationKeys, expenseCategoryKeys } from './queryKeys.ts'

const Minute = 60_000

export { useAttributeTags, useTagChoices } from '../../shared/customTags/tagChoices.ts'

export function useExpenseCategories() {
  return useQuery({ queryKey: expenseCategoryKeys.lists(), queryFn: ProductService.getExpenseCategories, staleTime: 5 * Minute })
}

// Creating a category or a manufacturer from a form's choice; the list is
// refetched so the new entry can be selected at once.
export function useCreateClassification() {
  const client = useQueryClient()
  return {
    category: useMutation({
      mutationFn: ({ description, departmentId }: { description: string; departmentId: number }) => ProductService.createCategory(description, departmentId),
      onSuccess: () => client.invalidateQueries({ queryKey: classificationKeys.of('categories') }),
    }),
    manufacturer: useMutation({
      mutationFn: (name: string) => ProductService.createManufacturer(name),
      onSuccess: () => client.invalidateQueries({ queryKey: classificationKeys.of('manufacturers') }),
    }),
  }
}
